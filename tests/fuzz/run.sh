#!/bin/bash
# Runs one reader's fuzz target for FUZZ_SECONDS (5 by default), from a corpus of the shipped files that it reads,
# and fails on anything that it finds. Usage: run.sh NAME TARGET
set -euo pipefail
name=$1 target=$(realpath "$2") seconds=${FUZZ_SECONDS:-5}
here=$(dirname "$(realpath "$0")")
assets=$here/../../assets built=$here/../../build/assets
corpus=$(mktemp -d) found=$(mktemp -d) kept=$PWD/fuzz-findings/$name
trap 'rm -rf "$corpus" "$found"' EXIT

seed() { cp "$@" "$corpus/" 2>/dev/null || true; }
case $name in
  stage_file) seed "$assets"/Level/Level_*00.json ;;
  stage_list) seed "$assets/Level.json" ;;
  picture_index) seed "$built"/Index/*.json ;;
  picture_list) seed "$assets/Sprites2/HeadIconPreview.json" "$assets"/Sprites/*Theme/*Preview.json ;;
  settings) seed "$assets/settings.json" ;;
  language_table) for file in "$assets"/Localization/*/*.json; do cp "$file" "$corpus/$(basename "$(dirname "$file")")-$(basename "$file")"; done ;;
  language_list) seed "$assets/LocalizationConfig.json" ;;
  board_shapes) seed "$assets/boards.json" ;;
  wood_colours) seed "$assets/tints.json" ;;
  picture_header)
    find "$built/Sprites" -name '*.png' -size -8k -print0 | sort -z | head -z -n 20 | xargs -0 -I{} sh -c 'cp "$1" "$2/$(echo "$1" | md5sum | cut -c1-12).png"' _ {} "$corpus"
    ;;
  saved_value)
    # A key's place in the target's list, the type (0 a number, 1 a fraction, 2 a text), then the value: the records
    # of the shipped stage list and a skin record, as texts.
    for key in 0 5 27 43 44 53 60 62 63; do
      printf "\\x$(printf %02x $key)\\x02" >"$corpus/text-$key"
      head -c 300 "$assets/Level.json" >>"$corpus/text-$key"
      printf "\\x$(printf %02x $key)\\x00\\x07\\x00\\x00\\x00" >"$corpus/number-$key"
    done
    printf '\x2b\x02{"bg":[0,3],"screw":[0],"broad":[0],"headIcon":[0]}' >"$corpus/skin"
    ;;
  preferences_db)
    sqlite3 "$corpus/ours" "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
      INSERT INTO preferences VALUES ('Level', 12), ('myID', 'Ada'), ('Volume', 0.5);"
    sqlite3 "$corpus/unkeyed" "CREATE TABLE preferences (key TEXT, value);
      INSERT INTO preferences VALUES ('Level', 12), ('Level', 13);"
    ;;
  *) echo "no corpus for $name" >&2; exit 2 ;;
esac
(($(ls "$corpus" | wc -l) > 0)) || { echo "no shipped file to start $name from" >&2; exit 2; }

# The game's warnings would bury the fuzzer's lines; -close_fd_mask=2 keeps them out and the sanitizers' reports in.
cd "$found"
status=0
"$target" -max_total_time="$seconds" -rss_limit_mb=600 -timeout=20 -close_fd_mask=2 -print_final_stats=1 \
  "$corpus" >log 2>&1 || status=$?
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|==[0-9]+==ERROR|FAULT|SUMMARY)' log || true
if ((status != 0)) || ls crash-* leak-* oom-* timeout-* >/dev/null 2>&1; then
  grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' log | tail -40
  mkdir -p "$kept"
  for input in crash-* leak-* oom-* timeout-*; do
    [[ -e $input ]] || continue
    cp "$input" "$kept/"
    echo "$kept/$input:"
    head -c 400 "$input" | od -c | head -8
  done
  exit 1
fi
