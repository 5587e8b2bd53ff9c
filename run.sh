#!/bin/bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh"
(
  cd "$root"
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target quillon
)
exec "$root/build/release/quillon" "$@"
