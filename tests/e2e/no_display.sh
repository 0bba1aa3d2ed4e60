#!/usr/bin/env bash
# Without a display the programs say so in one line and exit 1 (no abort, no core dump), also
# when a forced X11 or Wayland platform cannot connect; --help and --version need no display.
# Usage: no_display.sh WALKTHROUGH INVENTORY VIVOVOZ
set -euo pipefail
walkthrough=$1 inventory=$2 vivovoz=$3
source "$(dirname "$0")/base_lib.sh"
expected='cannot open a display: set DISPLAY or WAYLAND_DISPLAY; `vivovoz render` draws pictures without one'

# run_bare CMD...: runs CMD with no display in its environment; sets STATUS, OUT and ERR.
run_bare() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || STATUS=$?
  OUT=$(cat "$E2E_TMP/out") ERR=$(cat "$E2E_TMP/err")
}

for program in "$walkthrough" "$inventory"; do
  name=$(basename "$program")
  mkdir -m 700 -p "$E2E_TMP/runtime"
  for how in "no display named" "a forced X11 platform that cannot connect" \
             "a forced Wayland platform with no compositor"; do
    case "$how" in
      "no display named") run_bare "$program" ;;
      *X11*) run_bare QT_QPA_PLATFORM=xcb DISPLAY=:4095 "$program" ;;
      *) run_bare QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-compositor XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$program" ;;
    esac
    [ "$STATUS" = 1 ] || fail "$name with $how: exit $STATUS, stderr '$ERR'"
    [ "$ERR" = "$expected" ] || fail "$name with $how: stderr reads '$ERR'"
    [ -z "$OUT" ] || fail "$name with $how: wrote '$OUT' to stdout"
    pass "$name with $how: exit 1, one line on stderr"
  done
done

for program in "$walkthrough" "$inventory" "$vivovoz"; do
  name=$(basename "$program")
  run_bare "$program" --help
  [ "$STATUS" = 0 ] && [ -z "$ERR" ] || fail "$name --help: exit $STATUS, stderr '$ERR'"
  [[ $OUT == Usage:\ $name* ]] || fail "$name --help prints '$OUT'"
  run_bare "$program" --version
  [ "$STATUS" = 0 ] && [ -z "$ERR" ] || fail "$name --version: exit $STATUS, stderr '$ERR'"
  [[ $OUT =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name --version prints '$OUT'"
  pass "$name --help and --version without a display: exit 0 ('$OUT')"
done
