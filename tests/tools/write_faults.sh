#!/usr/bin/env bash
# `vivovoz convert` and `render` under write faults: a file-size limit, a full disk, a read-only
# folder, a kill during the write, a full device. Each must leave an existing output
# byte-identical and (but for the kill) exit 1 naming the file and the reason, with no temporary
# file left beside it. The full disk and the read-only folder need a tmpfs mounted in a private
# mount namespace (as root, or through a user namespace); when that cannot be done the full disk
# is skipped and, for a user other than root, a folder it may not write in takes the read-only one.
# Usage: write_faults.sh VIVOVOZ MODEL.geo
set -euo pipefail
vivovoz=$1 model=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_kept DIR OUT OLD STATUS ERRFILE REASON: the failed write's verdict.
expect_kept() {
  local dir=$1 out=$2 old=$3 status=$4 errors=$5 reason=$6
  [ "$status" = 1 ] || fail "$out: exit $status, not 1 ($(cat "$errors"))"
  cmp -s "$out" "$old" || fail "$out changed"
  grep -qF "$out: cannot write: $reason" "$errors" || grep -qF "$out: cannot write the picture: $reason" "$errors" ||
    fail "$out: message '$(cat "$errors")' does not name the file and '$reason'"
  local stray
  stray=$(find "$dir" -name '.*.tmp')
  [ -z "$stray" ] || fail "temporary file left: $stray"
}

# A large OBJ from the model (its faces repeated), so that the write is well past the limits.
"$vivovoz" convert "$model" "$scratch/model.obj" >/dev/null
for i in $(seq 30); do grep '^f ' "$scratch/model.obj"; done >"$scratch/faces"
cat "$scratch/faces" >>"$scratch/model.obj"
"$vivovoz" convert "$scratch/model.obj" "$scratch/old.raw" >/dev/null
cp "$scratch/old.raw" "$scratch/out.raw"
# A different, small model for the old output, so that a partial new file cannot equal it.
"$vivovoz" convert "$model" "$scratch/small.raw" >/dev/null
cp "$scratch/small.raw" "$scratch/out.raw"

# 1. A file-size limit (256 KiB) cuts the conversion short.
status=0
(ulimit -f 256 && exec "$vivovoz" convert "$scratch/model.obj" "$scratch/out.raw") >/dev/null 2>"$scratch/err" || status=$?
expect_kept "$scratch" "$scratch/out.raw" "$scratch/small.raw" "$status" "$scratch/err" "File too large"
echo "ok: convert past a file-size limit: exit 1, the old output unchanged"

# The same for a picture: a PNG into the programs' BMP.
"$vivovoz" render model "$model" -s 256 -o "$scratch/picture.png"
"$vivovoz" convert "$scratch/picture.png" "$scratch/old.bmp" >/dev/null
cp "$scratch/old.bmp" "$scratch/out.bmp"
"$vivovoz" render model "$model" -s 512 -o "$scratch/bigger.png"
status=0
(ulimit -f 256 && exec "$vivovoz" convert "$scratch/bigger.png" "$scratch/out.bmp") >/dev/null 2>"$scratch/err" || status=$?
expect_kept "$scratch" "$scratch/out.bmp" "$scratch/old.bmp" "$status" "$scratch/err" "File too large"
echo "ok: a picture converted past a file-size limit: exit 1, the old BMP unchanged"

# 2. A full device: the picture does not fit, and that is no success.
status=0
"$vivovoz" render model "$model" -s 8 -o /dev/full 2>"$scratch/err" || status=$?
[ "$status" = 1 ] || fail "render onto /dev/full: exit $status"
grep -qF "/dev/full: cannot write the picture: No space left on device" "$scratch/err" || fail "render onto /dev/full: $(cat "$scratch/err")"
echo "ok: render model -s 8 -o /dev/full: exit 1"

# 3. Killed during the write: the old output stays whole (the temporary file is the kill's to leave).
cp "$scratch/small.raw" "$scratch/out.raw"
"$vivovoz" convert "$scratch/model.obj" "$scratch/out.raw" >/dev/null 2>&1 &
pid=$!
shopt -s nullglob dotglob
seen=""
while [ -z "$seen" ] && kill -0 "$pid" 2>/dev/null; do
  for temporary in "$scratch"/.out.raw.*.tmp; do [ ! -s "$temporary" ] || seen=$temporary; done
done
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -n "$seen" ] || fail "the conversion ended before its write could be caught"
cmp -s "$scratch/out.raw" "$scratch/small.raw" || fail "convert killed during the write changed $scratch/out.raw"
echo "ok: convert killed during the write ($(stat -c %s "$seen") bytes of its temporary file written): the old output unchanged"
rm -f "$scratch"/.out.raw.*.tmp
shopt -u nullglob dotglob

# 4 and 5 in a private mount namespace: a small tmpfs filled up, then made read-only.
inner=$(cat <<'INNER'
set -euo pipefail
vivovoz=$1 scratch=$2
disk=$scratch/disk
mkdir -p "$disk"
mount -t tmpfs -o size=512k tmpfs "$disk" || exit 77
cp "$scratch/small.raw" "$disk/out.raw"
# Fill what is left, but for a few kilobytes.
dd if=/dev/zero of="$disk/filler" bs=4k count=$(( $(df --output=avail -k "$disk" | tail -1) / 4 - 2 )) 2>/dev/null || true
status=0
"$vivovoz" convert "$scratch/model.obj" "$disk/out.raw" >/dev/null 2>"$scratch/err-full" || status=$?
echo "full $status"
rm -f "$disk/filler"
mount -o remount,ro "$disk"
status=0
"$vivovoz" convert "$scratch/model.obj" "$disk/out.raw" >/dev/null 2>"$scratch/err-ro" || status=$?
echo "readonly $status"
cp "$disk/out.raw" "$scratch/after.raw"
find "$disk" -name '.*.tmp' >"$scratch/stray"
INNER
)
status=0
if [ "$(id -u)" = 0 ]; then
  unshare -m bash -c "$inner" inner "$vivovoz" "$scratch" >"$scratch/inner.out" 2>"$scratch/inner.err" || status=$?
else
  unshare -rm bash -c "$inner" inner "$vivovoz" "$scratch" >"$scratch/inner.out" 2>"$scratch/inner.err" || status=$?
fi
if ((status != 0)); then
  echo "skipped: full disk (no private tmpfs: $(head -c 200 "$scratch/inner.err"))"
  if [ "$(id -u)" != 0 ]; then
    # A folder the user may not write in, without a mount.
    mkdir "$scratch/locked"
    cp "$scratch/small.raw" "$scratch/locked/out.raw"
    chmod 555 "$scratch/locked"
    status=0
    "$vivovoz" convert "$scratch/model.obj" "$scratch/locked/out.raw" >/dev/null 2>"$scratch/err" || status=$?
    chmod 755 "$scratch/locked"
    expect_kept "$scratch/locked" "$scratch/locked/out.raw" "$scratch/small.raw" "$status" "$scratch/err" "Permission denied"
    echo "ok: convert into a folder it may not write in: exit 1, the old output unchanged"
  fi
  exit 0
fi
[ ! -s "$scratch/stray" ] || fail "temporary file left on the tmpfs: $(cat "$scratch/stray")"
cmp -s "$scratch/after.raw" "$scratch/small.raw" || fail "the output on the tmpfs changed"
grep -qx "full 1" "$scratch/inner.out" || fail "convert onto a full disk: $(cat "$scratch/inner.out")"
grep -qF "out.raw: cannot write: No space left on device" "$scratch/err-full" || fail "full disk: $(cat "$scratch/err-full")"
echo "ok: convert onto a full disk: exit 1, the old output unchanged"
grep -qx "readonly 1" "$scratch/inner.out" || fail "convert into a read-only folder: $(cat "$scratch/inner.out")"
grep -qF "out.raw: cannot write: Read-only file system" "$scratch/err-ro" || fail "read-only: $(cat "$scratch/err-ro")"
echo "ok: convert into a read-only folder: exit 1, the old output unchanged"
