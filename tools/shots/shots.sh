#!/usr/bin/env bash
# Takes the screenshot gallery: every scene and popup, reached by real taps from a chosen save, in all six languages
# at 1080x1920 and in English at 1080x2520 and 1536x2048, with a contact sheet of each scene.
#
#   tools/shots/shots.sh OUT [SCENE...]
#
# OUT is made if need be; each variant gets a folder such as OUT/fr-1080x1920 holding SCENE-SHOT.png and
# sheets/SCENE.png. SCENE names a file of scenes/ without its .drive (all of them if none is given). The variants
# run side by side, at most JOBS at a time (4 unless set), and the driver is build/release/quillon-drive
# unless DRIVE names another.
#
# A scene file holds driver commands, one a line, with three additions read here: `use NAME` inlines
# scenes/NAME.inc, `shot NAME` becomes a picture in the variant's folder, and a first line `# driver: ARGS`
# passes ARGS (paths relative to this folder) to the driver. Lines starting with # are comments.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
drive=${DRIVE:-$root/build/release/quillon-drive}
jobs=${JOBS:-4}

if [[ $# -lt 1 ]]; then
  sed -n '2,/^set -/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 2
fi
out=$(realpath -m "$1")
shift
case "$out/" in "$root"/*) echo "shots.sh: write the gallery outside the repository" >&2; exit 2 ;; esac
[[ -x $drive ]] || { echo "shots.sh: no driver at $drive; build first" >&2; exit 2; }

if [[ $# -gt 0 ]]; then scenes=("$@"); else
  scenes=()
  for file in "$here"/scenes/*.drive; do scenes+=("$(basename "$file" .drive)"); done
fi
for scene in "${scenes[@]}"; do
  [[ -f $here/scenes/$scene.drive ]] || { echo "shots.sh: no scene $scene in $here/scenes" >&2; exit 2; }
done
mkdir -p "$out"

# The language indices follow the order of assets/LocalizationConfig.json.
variants=(
  "en 0 1080x1920" "zh 1 1080x1920" "es 2 1080x1920" "pt 3 1080x1920" "fr 4 1080x1920" "de 5 1080x1920"
  "en 0 1080x2520" "en 0 1536x2048"
)

# Prints the commands of one scene for one variant's folder.
commands() {
  local scene=$1 folder=$2 line
  while IFS= read -r line || [[ -n $line ]]; do
    case "$line" in
      "" | "#"*) ;;
      "use "*) commands "${line#use }" "$folder" < /dev/null ;;
      "shot "*) echo "shot $folder/$scene-${line#shot }.png" ;;
      *) echo "$line" ;;
    esac
  done < <(if [[ -f $here/scenes/$scene.drive ]]; then cat "$here/scenes/$scene.drive"; else cat "$here/scenes/$scene.inc"; fi)
}

# Prints the pictures that one scene takes in a variant's folder: only its own, though another scene's name may
# start with its name and a dash.
pictures() {
  commands "$1" "$2" | sed -n 's/^shot //p'
}

# The driver arguments that a scene asks for on its first line.
arguments() {
  local first word
  first=$(head -n 1 "$here/scenes/$1.drive")
  [[ $first == "# driver: "* ]] || return 0
  for word in ${first#\# driver: }; do
    if [[ -e $here/$word ]]; then echo "$here/$word"; else echo "$word"; fi
  done
}

# Runs every scene in one language and size. Answers that failed go to the variant's failures.txt.
variant() {
  local name=$1 language=$2 size=$3 folder=$out/$1-$3 scene failed=0
  mkdir -p "$folder"
  : > "$folder/failures.txt"
  for scene in "${scenes[@]}"; do
    mapfile -t old < <(pictures "$scene" "$folder")
    rm -f "${old[@]}"
    mapfile -t extra < <(arguments "$scene")
    { echo "set Language $language"; commands "$scene" "$folder"; } > "$folder/$scene.commands"
    if ! "$drive" --size "$size" --now 2027-01-15T12:00:00 "${extra[@]}" < "$folder/$scene.commands" \
      > "$folder/$scene.answers" 2> "$folder/$scene.log"; then
      failed=1
      # Pair each failed answer with the command that it answers.
      paste -d '\t' "$folder/$scene.commands" "$folder/$scene.answers" | grep '"ok":false' |
        sed "s|^|$scene: |" >> "$folder/failures.txt" || echo "$scene: the driver failed; see $scene.log" >> "$folder/failures.txt"
    fi
  done
  sheets "$folder"
  [[ $failed == 0 ]] && echo "$name-$size: done" || echo "$name-$size: some commands failed, see $folder/failures.txt"
}

# A contact sheet of each scene's pictures, drawn by rsvg-convert, in the folder's sheets/.
sheets() {
  local folder=$1 scene
  command -v rsvg-convert > /dev/null || return 0
  mkdir -p "$folder/sheets"
  for scene in "${scenes[@]}"; do sheet "$folder" "$scene"; done
}

sheet() {
  local folder=$1 scene=$2 columns=6 width=320 height i=0 file x y size=${1##*-}
  local pictures=()
  while IFS= read -r file; do if [[ -e $file ]]; then pictures+=("$file"); fi; done < <(pictures "$scene" "$folder")
  [[ ${#pictures[@]} -gt 0 ]] || return 0
  height=$((width * ${size#*x} / ${size%x*}))
  local rows=$(((${#pictures[@]} + columns - 1) / columns))
  {
    echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'" \
      "width='$((columns * (width + 8)))' height='$((rows * (height + 28)))'><rect width='100%' height='100%' fill='white'/>"
    for file in "${pictures[@]}"; do
      x=$((i % columns * (width + 8)))
      y=$((i / columns * (height + 28)))
      echo "<text x='$x' y='$((y + 17))' font-family='sans-serif' font-size='15'>$(basename "$file" .png)</text>"
      echo "<image x='$x' y='$((y + 24))' width='$width' height='$height' xlink:href='$(basename "$file")'/>"
      i=$((i + 1))
    done
    echo "</svg>"
  } > "$folder/$scene.svg"
  # The pictures must lie beside or below the drawing, or the renderer refuses to read them.
  rsvg-convert "$folder/$scene.svg" -o "$folder/sheets/$scene.png" && rm "$folder/$scene.svg"
}

status=0
running=0
for entry in "${variants[@]}"; do
  # shellcheck disable=SC2086
  variant $entry &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [[ $running -gt 0 ]]; do
  wait -n || status=1
  running=$((running - 1))
done
grep -q . "$out"/*/failures.txt 2> /dev/null && status=1
exit $status
