#!/usr/bin/env bash
# Builds the Debian package from build/ (cpack -G DEB) and checks it as a distribution would:
# lintian --pedantic reports no error and no warning that the package's override file does not
# override with a reason, and no hardening tag; every ELF file calls the stack protector; the
# launchers pass desktop-file-validate and the AppStream metainfo appstreamcli validate, its
# screenshots being pictures of docs/renders. Then installs it with apt-get, starts both
# programs from their installed places on Xvfb (tests/e2e/installed_programs.sh), checks the
# models' file types (xdg-mime), that the viewer's launcher opens them, and runs the
# thumbnailer's Exec line as a file manager would, then removes (purges) the package and checks
# that its files and file types are gone. The checks of the package file run without root; the
# installation needs root or sudo and is skipped without them.
# Usage: scripts/test-package.sh [BUILD_DIR]     (default build/, configured by scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)

cmake --build "$build" -j2
rm -f "$build"/vivovoz_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vivovoz_*.deb)
version=$(dpkg-deb -f "$deb" Version)
project_version=$(sed -n 's/^project(vivovoz VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

# The version: the project's, a build number, the package revision; newer than any plain one.
[[ $version =~ ^${project_version//./\\.}\+[0-9]+-1$ ]] || { echo "FAIL: version $version is not $project_version+BUILD-1"; exit 1; }
dpkg --compare-versions "$version" gt "$project_version" || { echo "FAIL: $version is not newer than $project_version"; exit 1; }

# lintian: every error and warning is overridden, each override with its reason above it.
overrides=packaging/debian/lintian-overrides
awk '/^#/ { reason = 1; next } /^$/ { reason = 0; next } !reason { print FILENAME ":" FNR ": an override without a reason"; bad = 1 }
     END { exit bad }' "$overrides" || exit 1
lintian_out=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>/dev/null) || true
if grep -E '^(E|W): ' <<<"$lintian_out"; then echo "FAIL: lintian reports errors or warnings"; exit 1; fi
if grep -E '^[A-Z]: .*hardening-' <<<"$lintian_out"; then echo "FAIL: lintian's hardening tags"; exit 1; fi
echo "ok: lintian --pedantic: no errors, no warnings, no hardening tags ($(grep -c '^[IP]: ' <<<"$lintian_out" || true) notes left)"

# The package's contents, unpacked: hardened ELF files, valid launchers and metainfo.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
elf_files=0
while read -r file; do
  symbols=$(nm -D "$file") dynamic=$(readelf -d "$file")
  grep -q ' U __stack_chk_fail' <<<"$symbols" || { echo "FAIL: ${file#"$contents"} has no stack protector"; exit 1; }
  grep -q 'FLAGS.*NOW' <<<"$dynamic" || { echo "FAIL: ${file#"$contents"} is not linked with -z now"; exit 1; }
  elf_files=$((elf_files + 1))
done < <(find "$contents" -type f -exec sh -c 'head -c4 "$1" | grep -q "ELF"' _ {} \; -print)
[ "$elf_files" -ge 4 ] || { echo "FAIL: only $elf_files ELF files in the package"; exit 1; }
echo "ok: $elf_files ELF files call __stack_chk_fail and bind now"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
metainfo=("$contents"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 3 ] || { echo "FAIL: ${#metainfo[@]} metainfo files"; exit 1; }
appstreamcli validate --no-net --pedantic "${metainfo[@]}"
appstreamcli validate-tree --no-net "$contents"
for picture in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "${metainfo[@]}"); do
  [ -f "docs/renders/$picture" ] || { echo "FAIL: the screenshot $picture is not in docs/renders"; exit 1; }
done
rm -rf "$contents"
trap - EXIT
echo "ok: launchers and AppStream metainfo valid, screenshots from docs/renders"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo_cmd=(sudo)
  else
    echo "SKIPPED: installing the package system-wide needs root or sudo"
    exit 0
  fi
fi
as_root() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive "$@"; }

as_root apt-get install -y -qq "$deb"
files=$(dpkg -L vivovoz)
removed=0
remove() { ((removed)) || { as_root apt-get purge -y -qq vivovoz; removed=1; }; }
trap remove EXIT

for path in /usr/bin/walkthrough /usr/bin/inventory /usr/bin/vivovoz /usr/bin/vivovoz-inventory \
  /usr/lib/*/vivovoz/libRUVODadi.so /usr/share/vivovoz/drive_c/objects/models/Walls.geo \
  /usr/share/vivovoz/drive_c/objects/textures/brick.bmp /usr/share/vivovoz/inventory/candle.raw \
  "/usr/share/vivovoz/inventory/Ball&Chain.rtf" /usr/share/applications/vivovoz-walkthrough.desktop \
  /usr/share/applications/vivovoz-inventory.desktop /usr/share/applications/vivovoz-view.desktop \
  /usr/share/man/man1/vivovoz-inventory.1.gz /usr/share/doc/vivovoz/copyright /usr/share/icons/hicolor/48x48/apps/vivovoz-walkthrough.png \
  /usr/share/icons/hicolor/256x256/apps/vivovoz-inventory.png /usr/share/mime/packages/vivovoz.xml \
  /usr/share/thumbnailers/vivovoz.thumbnailer; do
  [ -e "$path" ] || { echo "FAIL: $path not installed"; exit 1; }
done
for program in walkthrough inventory vivovoz; do
  found=$(ldd "/usr/bin/$program" | awk '$1 == "libRUVODadi.so" { print $3 }')
  [ -n "$found" ] && [[ $(realpath "$found") == /usr/lib/*/vivovoz/libRUVODadi.so ]] ||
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
for type in model/x-vivovoz-geo model/x-vivovoz-raw; do
  opener=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query default "$type")
  [ "$opener" = vivovoz-view.desktop ] || { echo "FAIL: $type opens with '$opener', not vivovoz-view.desktop"; exit 1; }
done
echo "ok: file types, the viewer opens them, and thumbnailer"

# The programs' windows, started as a user would start them.
bash tests/e2e/installed_programs.sh /usr

remove
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then echo "FAIL: $path left after removal"; exit 1; fi
done <<<"$files"
[ ! -e /usr/share/vivovoz ] && ! compgen -G '/usr/lib/*/vivovoz' >/dev/null || { echo "FAIL: package folders left after removal"; exit 1; }
! dpkg -s vivovoz >/dev/null 2>&1 || { echo "FAIL: dpkg still lists vivovoz"; exit 1; }
scratch=$(mktemp -d)
printf 'A model\r\n1\r\n0 0 0\r\n' >"$scratch/left.geo"
type_after=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$scratch/left.geo")
rm -rf "$scratch"
[ "$type_after" != model/x-vivovoz-geo ] || { echo "FAIL: the MIME database still knows .geo models"; exit 1; }
echo "ok: the package installs, runs and removes cleanly"
