# What every end-to-end test shares, whatever the display: a temporary folder (E2E_TMP, kept when
# E2E_KEEP is set) and the background processes to end on exit (E2E_PIDS), reporting, and
# comparing pictures with ImageMagick. Source this file first; it needs no display.

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
trap 'for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# differing_pixels A B [OPTION...]: prints how many pixels differ between two pictures (options
# of compare, such as -crop or -fuzz, follow them); ends the test when they cannot be compared.
differing_pixels() {
  local a=$1 b=$2 diff status=0
  shift 2
  diff=$(compare -metric AE "$@" "$a" "$b" null: 2>&1) || status=$?
  # Anything but a bare pixel count (an error, a warning that the rectangle lies outside a
  # screenshot) means the comparison did not happen.
  [ "$status" -le 1 ] && [[ $diff =~ ^[0-9]+(\.[0-9]+)?(e[+-]?[0-9]+)?$ ]] || fail "cannot compare $a with $b: $diff"
  echo "$diff"
}

# pictures_equal A B [OPTION...]: succeeds when no pixel differs (options as for
# differing_pixels); ends the test when the pictures cannot be compared.
pictures_equal() {
  local diff
  diff=$(differing_pixels "$@") || exit 1
  [ "$diff" = "0" ]
}
