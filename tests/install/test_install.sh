#!/bin/bash
# Installs the game from the build folder given as the second argument (with the cmake given as the first) into a
# fresh prefix, moves that prefix elsewhere, and starts the installed game there on a virtual display: it must find
# its assets beside itself and every face of its chain by name, reach the home screen and close cleanly. Run it
# through xvfb-run.
set -u
cmake=$1 build=$2
here=$(dirname "$(realpath "$0")")
staging=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$staging"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
export ASAN_OPTIONS=detect_leaks=0 # The graphics drivers keep their caches to the end.

fail() {
  echo "FAILED: $*"
  [[ -f $staging/game.log ]] && tail -20 "$staging/game.log"
  exit 1
}

"$cmake" --install "$build" --prefix "$staging/first" >/dev/null || fail "the install failed"
mv "$staging/first" "$staging/moved"
prefix=$staging/moved
for file in bin/quillon share/applications/quillon.desktop share/icons/hicolor/256x256/apps/quillon.png \
  share/quillon/assets/Level.json share/quillon/assets/Sprites/Logo/logo.png share/quillon/assets/Index; do
  [[ -e $prefix/$file ]] || fail "$file was not installed"
done
grep -qx "Exec=quillon" "$prefix/share/applications/quillon.desktop" || fail "the menu entry does not start the game"
grep -qx "Icon=quillon" "$prefix/share/applications/quillon.desktop" || fail "the menu entry names another icon"

cd / || exit 1
"$prefix/bin/quillon" --profile "$staging/profile" --size 270x480 --verbose 2>"$staging/game.log" &
running=$!
deadline=$((SECONDS + 30))
until grep -q "banner ad loaded" "$staging/game.log"; do
  kill -0 "$running" 2>/dev/null || fail "the game ended"
  ((SECONDS < deadline)) || fail "the game did not reach its home screen"
  sleep 0.1
done
window=$(xdotool search --name '^Quillon$') || fail "no window"
python3 "$here/../window/close_window.py" "$window" || fail "the window could not be asked to close"
wait "$running" || fail "the game did not end cleanly"
! grep " error: " "$staging/game.log" || fail "errors were logged"
grep -qE "found ([0-9]+) of the chain's \1 faces" "$staging/game.log" || fail "a face of the chain was not found"

# With no installed face for the game's letters, it refuses to start and says why.
echo '{"faces": [{"family": "Nowhere Sans"}]}' >"$prefix/share/quillon/assets/faces.json"
# It refuses before it opens a window: without a display it needs no one to close its message.
timeout 60 env -u DISPLAY "$prefix/bin/quillon" --profile "$staging/profile" 2>"$staging/game.log"
[[ $? == 1 ]] || fail "it did not refuse to start with no face"
grep -q "the face Nowhere Sans is not installed" "$staging/game.log" || fail "the missing face was not named"
grep -q "no face of the chain can draw the game's letters" "$staging/game.log" || fail "the refusal was not told"
echo "installed, moved and started"
