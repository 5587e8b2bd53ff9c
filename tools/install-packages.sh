#!/bin/bash
# Installs whatever is missing of the Debian packages in packages.txt.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system; trusting that the equivalents of tools/packages.txt are installed." >&2
  exit 0
fi

missing=()
for package in $(sed 's/#.*//' "$(dirname "$0")/packages.txt"); do
  [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
