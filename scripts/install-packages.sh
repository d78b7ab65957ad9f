#!/usr/bin/env bash
# Installs the Debian packages a list file names (one a line, '#' comments)
# that are not installed yet; as another user than root it prints the
# apt-get command to run instead and fails.
#   install-packages.sh LIST_FILE
set -euo pipefail
mapfile -t packages < <(grep -vE '^\s*(#|$)' "$1")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Run:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi
