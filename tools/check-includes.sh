#!/bin/bash
# Fails if an include points against the layers: the engine knows nothing of the game, only the engine talks to the
# system libraries, only the programs and tests reach into content, and the core's headers look no higher than the
# core. It also fails if ARCHITECTURE.md leaves out a folder of src/.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

failed=0

# Lists the includes of the files (found by the find arguments before --) that match the Perl pattern after it.
forbid() {
  local rule=$1 pattern=$2 found
  shift 2
  found=$(find "$@" \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -nP "^\s*#\s*include\s*$pattern" || true)
  if [[ -n $found ]]; then
    printf '%s:\n%s\n' "$rule" "$found" >&2
    failed=1
  fi
}

forbid "the engine includes nothing of the game" '"(?!engine/)' src/engine
forbid "the ad library stands on the engine alone" '"(?!(engine|adsdk)/)' src/adsdk
forbid "only the engine includes SDL, GL, Box2D, SQLite, curl, FreeType, fontconfig, HarfBuzz, FriBiDi or utf8proc" \
  '[<"](SDL\w*|GL|GLES\d*|EGL|KHR|box2d|curl|freetype|fontconfig|harfbuzz|fribidi)/|[<"](SDL\w*|sqlite3|ft2build|hb(-\w+)?|fribidi(-\w+)?|utf8proc)\.h' \
  src tools tests -path src/engine -prune -o
forbid "only the programs, tools and tests include content" '"content/' src -path src/content -prune -o -path src/main.cpp -prune -o
forbid "the core's headers include nothing above the core" '"(play|screens|progression|content)/' src/core -name '*.h' -a

# Each folder of src/ has its row in the folder table of ARCHITECTURE.md, headed `src/NAME/`, and each folder below
# it is named in that row by its path from there, such as `render/text/`.
while IFS= read -r folder; do
  top=${folder%%/*}
  row=$(grep -F "| \`src/$top/\` |" ARCHITECTURE.md || true)
  if [[ -z $row ]]; then
    echo "ARCHITECTURE.md has no row for src/$top/" >&2
    failed=1
  elif [[ $folder != "$top" && $row != *"\`${folder#"$top"/}/\`"* ]]; then
    echo "ARCHITECTURE.md does not name src/$folder/ in the row of src/$top/" >&2
    failed=1
  fi
done < <(cd src && find . -mindepth 1 -type d | sed 's|^\./||' | sort)

exit $failed
