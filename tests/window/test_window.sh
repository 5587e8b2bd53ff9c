#!/bin/bash
# Starts the real game, given as the argument, on a virtual display and plays it as a new player would: level 1 won by
# mouse clicks, the window resized between its two stages, then closed, and the progress still there at the next start,
# where the back key and a click answer. Run it through xvfb-run.
set -u
game=$1
here=$(dirname "$(realpath "$0")")
stages=$here/../../assets/Level
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
export ASAN_OPTIONS=detect_leaks=0 # The graphics drivers keep their caches to the end.
cd /

fail() {
  echo "FAILED: $*"
  [[ -n ${log-} ]] && grep -v "BlockImageManager" "$log" | tail -40
  exit 1
}

# The game must refuse to start with one line that holds the given words, on standard error and, when the second
# argument is "box", in a message box, which is then closed as a player would close it. Further arguments go to env;
# the game's own are those of game_args.
game_args=(--profile "$profile")
expect_refusal() {
  local said status out=$profile/refusal.out
  timeout 60 env "${@:3}" "$game" "${game_args[@]}" >"$out" 2>&1 &
  local refusing=$!
  if [[ $2 == box ]]; then
    local box= tries=0
    # xdotool cannot read the box's name, which is written as UTF-8.
    until box=$(xwininfo -root -tree | awk '/"Quillon cannot start"/ { print $1 }') && [[ -n $box ]]; do
      ((++tries < 200)) || fail "no message box for '$1'"
      sleep 0.1
    done
    python3 "$here/close_window.py" "$((box))" || fail "the message box could not be closed"
  fi
  wait $refusing
  status=$?
  said=$(<"$out")
  [[ $status == 1 && $said == *"$1"* && $said != *$'\n'* ]] ||
    fail "expected one line with '$1' and status 1, got $status: $said"
}

expect_refusal "no display" no-box -u DISPLAY
expect_refusal "OpenGL ES 3" box SDL_VIDEO_EGL_DRIVER=/nowhere
game_args=()
expect_refusal "no folder to save the game in" box -u XDG_DATA_HOME HOME=
expect_refusal "no folder to save the game in" box XDG_DATA_HOME=data HOME=home
game_args=(--profile "$profile")

starts=0
log=
running=
window=

start() {
  log=$profile/start$((++starts)).log
  : >"$log"
  "$game" --profile "$profile" --size 270x480 --verbose 2>"$log" &
  running=$!
  await_log "banner ad loaded"
  window=$(xdotool search --name '^Quillon$') || fail "no window"
}

# Closes the window as its close button would, and waits for a clean end.
close() {
  python3 "$here/close_window.py" "$window" || fail "the window could not be asked to close"
  wait $running || fail "the game did not end cleanly"
  ! grep " error: " "$log" || fail "errors were logged"
}

count() { grep -c -- "$1" "$log"; }

# Waits until more than COUNT lines of the log (none by default) hold the words. Given SECONDS, it answers false if
# they have not come by then; without, it fails the test after 20 s.
await_log() {
  local words=$1 more_than=${2:-0} deadline=$((SECONDS + ${3:-20}))
  until (($(count "$words") > more_than)); do
    kill -0 "$running" 2>/dev/null || fail "the game ended"
    ((SECONDS < deadline)) || { [[ $# -ge 3 ]] && return 1; fail "waited in vain for '$words'"; }
    sleep 0.05
  done
}

# Where a hole of a stage file lies in the window, as "X Y" in pixels from its top left. The game's screen is the
# largest centred part of the window whose shape lies between 9:21 and 3:4; its orthographic camera shows the whole
# 1080 x 1920 canvas at 100 canvas units a world unit, so half its height is 9.6 world units or more, times the stage's
# own camera size over 9.6.
hole_at() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  python3 - "$stages/Level_$1.json" "$2" "$WIDTH" "$HEIGHT" <<'EOF'
import json, sys
stage, index, width, height = json.load(open(sys.argv[1])), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
w, h = max(1, min(width, height * 3 // 4)), max(1, min(height, width * 21 // 9))
left, bottom = (width - w) // 2, (height - h) // 2
scale = h / (max(19.2, 10.8 * h / w) * stage.get("cameraSize", 9.6) / 9.6)
hole = stage["holes"][index]["pos"]
print(round(left + w / 2 + hole["x"] * scale), round(height - bottom - h / 2 - hole["y"] * scale))
EOF
}

# A finger's tap: down, a moment, and up.
click_hole() {
  read -r x y < <(hole_at "$1" "$2")
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 mouseup 1
}

# Lifts the screw of one hole of a stage and drives it into another, clicking again if a click was not taken: the
# screw is lifted once the game notes it, and is in once it has looked for the boards that it pins.
move() {
  local stage=$1 from=$2 to=$3
  for _ in 1 2 3 4 5; do
    local lifts drops
    lifts=$(count "Screw (set: ") drops=$(count "NUmber---")
    click_hole "$stage" "$from"
    await_log "Screw (set: " "$lifts" 2 || continue
    click_hole "$stage" "$to"
    await_log "NUmber---" "$drops" 2 && return
  done
  fail "the screw of hole $from of stage $stage could not be moved to hole $to"
}

# While the game runs, it alone may open the database.
prefs() { sqlite3 "$profile/preferences.db" "select value from preferences where key = '$1'"; }

# A fresh install starts in the first stage of level 1, whose hand leads from the screw of hole 1 to hole 0. The other
# moves are the stages' known solutions.
start
expect_refusal "already running" box
await_log "c??"
move 0 1 0
move 0 2 3

# The second stage comes in a window of another shape: its screen stands in the middle, as wide as 3:4 allows.
await_log "path marker 0Passed"
# A window made as large as X allows is taken back to the largest screen that the game draws on.
xdotool windowsize "$window" 32767 32767
await_log "The screen is now 6144x8192"
xdotool windowsize --sync "$window" 600 600
await_log "The screen is now 450x600"
await_log "c??" 1
move 1 2 5
move 1 0 3
move 1 1 4

# The level is won, and saved in the tick of the win: closing during the celebration loses nothing.
await_log "path marker 1Passed"
close
[[ $(prefs Level) == 2 ]] || fail "the database holds Level $(prefs Level), not 2"

# The next start goes on with level 2, whose new booster is shown first. The back key puts it away, and until then a
# click on the card does not reach the stage below.
start
await_log "c??"
grep -q "at stage counter 2" "$log" || fail "the progress was lost"
taken=false
for _ in 1 2 3 4 5; do
  lifts=$(count "2Screw (set: ")
  xdotool mousemove --window "$window" 135 240 key Escape
  click_hole 2 0
  await_log "2Screw (set: " "$lifts" 2 && taken=true && break
done
$taken || fail "the stage of level 2 takes no clicks after the back key"
close
