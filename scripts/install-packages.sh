#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet, with
# apt's own summary (what it installs, how much it downloads and how much disk it takes), and
# without the packages they only recommend. Does nothing, and needs no network, when every one
# is installed. Needs root or sudo for apt-get.
# Usage: scripts/install-packages.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "install-packages.sh: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
