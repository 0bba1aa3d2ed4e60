#!/usr/bin/env bash
# Builds the Debian package from build/ (cpack -G DEB), installs it with apt-get, starts both
# programs from their installed places on Xvfb (tests/e2e/installed_programs.sh), checks the
# models' file types (xdg-mime) and runs the thumbnailer's Exec line as a file manager would,
# then removes (purges) the package and checks that its files and file types are gone. Needs root or sudo; skips without them.
# Usage: scripts/test-package.sh [BUILD_DIR]     (default build/, configured by scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo_cmd=(sudo)
  else
    echo "SKIPPED: the package test installs a package system-wide and needs root or sudo"
    exit 0
  fi
fi
as_root() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive "$@"; }

cmake --build "$build" -j2
rm -f "$build"/vivovoz_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/vivovoz_*.deb)
echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

as_root apt-get install -y -qq "$deb"
files=$(dpkg -L vivovoz)
removed=0
remove() { ((removed)) || { as_root apt-get purge -y -qq vivovoz; removed=1; }; }
trap remove EXIT

for path in /usr/bin/walkthrough /usr/bin/inventory /usr/bin/vivovoz /usr/bin/vivovoz-inventory \
  /usr/lib/vivovoz/libRUVODadi.so /usr/share/vivovoz/drive_c/objects/models/Walls.geo \
  /usr/share/vivovoz/drive_c/objects/textures/brick.bmp /usr/share/vivovoz/inventory/candle.raw \
  "/usr/share/vivovoz/inventory/Ball&Chain.rtf" /usr/share/applications/vivovoz-walkthrough.desktop \
  /usr/share/applications/vivovoz-inventory.desktop /usr/share/icons/hicolor/48x48/apps/vivovoz-walkthrough.png \
  /usr/share/icons/hicolor/256x256/apps/vivovoz-inventory.png /usr/share/mime/packages/vivovoz.xml \
  /usr/share/thumbnailers/vivovoz.thumbnailer; do
  [ -e "$path" ] || { echo "FAIL: $path not installed"; exit 1; }
done
for program in walkthrough inventory vivovoz; do
  found=$(ldd "/usr/bin/$program" | awk '$1 == "libRUVODadi.so" { print $3 }')
  [ -n "$found" ] && [ "$(realpath "$found")" = /usr/lib/vivovoz/libRUVODadi.so ] ||
    { echo "FAIL: $program finds libRUVODadi at '$found'"; exit 1; }
done
desktop-file-validate /usr/share/applications/vivovoz-*.desktop
/usr/bin/vivovoz check /usr/share/vivovoz/drive_c/objects/models/Walls.geo /usr/share/vivovoz/inventory/candle.raw
echo "ok: files in place, programs find their library"

# The models' file types and thumbnails, as a file manager finds and makes them.
geo=/usr/share/vivovoz/drive_c/objects/models/Well-bas.geo raw=/usr/share/vivovoz/inventory/candle.raw
file_type() { XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1"; }
[ "$(file_type "$geo")" = model/x-vivovoz-geo ] && [ "$(file_type "$raw")" = model/x-vivovoz-raw ] ||
  { echo "FAIL: xdg-mime says $(file_type "$geo") and $(file_type "$raw")"; exit 1; }
[ "$(command -v "$(sed -n 's/^TryExec=//p' /usr/share/thumbnailers/vivovoz.thumbnailer)")" = /usr/bin/vivovoz ] ||
  { echo "FAIL: the thumbnailer's TryExec does not find /usr/bin/vivovoz"; exit 1; }
bash tests/tools/thumbnailer_exec.sh /usr/share/thumbnailers/vivovoz.thumbnailer "" "$geo" "$raw"
echo "ok: file types and thumbnailer"

# The programs' windows, started as a user would start them.
bash tests/e2e/installed_programs.sh /usr

remove
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then echo "FAIL: $path left after removal"; exit 1; fi
done <<<"$files"
[ ! -e /usr/share/vivovoz ] && [ ! -e /usr/lib/vivovoz ] || { echo "FAIL: package folders left after removal"; exit 1; }
! dpkg -s vivovoz >/dev/null 2>&1 || { echo "FAIL: dpkg still lists vivovoz"; exit 1; }
scratch=$(mktemp -d)
printf 'A model\r\n1\r\n0 0 0\r\n' >"$scratch/left.geo"
type_after=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$scratch/left.geo")
rm -rf "$scratch"
[ "$type_after" != model/x-vivovoz-geo ] || { echo "FAIL: the MIME database still knows .geo models"; exit 1; }
echo "ok: the package installs, runs and removes cleanly"
