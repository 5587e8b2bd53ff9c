#!/bin/bash
# Installs what is missing and runs the checks format, release, asan, tsan and fuzz-short, or only those named. tidy,
# which takes several minutes more, and fuzz, which gives each reader's fuzz target a minute, run only when named.
# None needs a display or a sound card.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

check_format() {
  find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-16 --dry-run --Werror
  tools/check-includes.sh
}

# The checks in .clang-tidy over every source of the release build, which makes the precompiled headers they need.
check_tidy() {
  cmake --preset release
  cmake --build --preset release
  run-clang-tidy-16 -quiet -p build/release -j "$(nproc)" '/(src|tools|tests)/' 2>&1 |
    { grep -vE '^(clang-tidy-16 |[0-9]+ warnings? generated\.$)' || true; }
}

# Builds a preset and runs its tests; further arguments go to ctest.
test_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1"
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

checks=("$@")
((${#checks[@]})) || checks=(format release asan tsan fuzz-short)

tools/install-packages.sh
for check in "${checks[@]}"; do
  echo "== $check"
  case $check in
    format) check_format ;;
    tidy) check_tidy ;;
    release) test_preset release ;;
    asan) test_preset asan --label-exclude '^proof$' ;; # Proving every stage once, in release, is enough.
    # Each reader's fuzz target, four at a time since each may take 600 MiB; a few seconds keep them working.
    fuzz) FUZZ_SECONDS=60 test_preset fuzz --label-regex '^fuzz$' --parallel 4 ;;
    fuzz-short) FUZZ_SECONDS=5 test_preset fuzz --label-regex '^fuzz$' --parallel 4 ;;
    tsan) test_preset tsan --label-regex '^(adsdk|threads)$' ;; # Only the ad library and the picture readers run threads.
    *)
      echo "usage: $0 [format] [tidy] [release] [asan] [tsan] [fuzz-short] [fuzz]" >&2
      exit 2
      ;;
  esac
done
echo "Passed: ${checks[*]}"
