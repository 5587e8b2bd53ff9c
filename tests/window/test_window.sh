#!/bin/bash
# Starts the real game, given as the argument, on a virtual display. Run it through xvfb-run.
set -u
game=$1
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
export ASAN_OPTIONS=detect_leaks=0 # The graphics drivers keep their caches to the end.
cd /

fail() {
  echo "FAILED: $*"
  exit 1
}

# The game must refuse to start with one line that holds the given words; further arguments go to env.
expect_refusal() {
  local said
  said=$(timeout 60 env "${@:2}" "$game" --profile "$profile" 2>&1)
  [[ $? == 1 && $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line with '$1', got: $said"
}

expect_refusal "no display" -u DISPLAY
expect_refusal "OpenGL ES 3" SDL_VIDEO_EGL_DRIVER=/nowhere

"$game" --profile "$profile" --size 270x480 --verbose 2>"$profile/log" &
running=$!
until grep -q "banner ad loaded" "$profile/log"; do
  kill -0 $running 2>/dev/null || fail "the game ended: $(<"$profile/log")"
  sleep 0.1
done
expect_refusal "already running"

xdotool search --name '^Quillon$' windowsize 700 400 mousemove --window %1 350 200 click 1 sleep 0.5 || fail "no window"
kill -TERM $running
wait $running || fail "the game did not end cleanly: $(<"$profile/log")"
! grep " error: " "$profile/log" || fail "errors were logged"
