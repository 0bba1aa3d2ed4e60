#!/usr/bin/env bash
# The 50 ms timer caps the frame rate at 20 per second, and a tick that comes late is not made
# up by shorter intervals: of 60 successive frame-rate captions of each program, none reads
# above 20.5. (Five or ten frames span at least 250 or 500 ms then, less only by how much sooner
# the last frame finished drawing than the first.) The captions are read as the window gets
# them, after the first two, which count from the end of start-up rather than from a tick.
# Usage: frame_rate_cap.sh WALKTHROUGH INVENTORY INVENTORY_CONTENT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
walkthrough=$1 inventory=$(realpath "$2") content=$3
READINGS=60 CAP=20.5

# rates ID N: the rates of the next N captions window ID gets, one a line.
rates() {
  { timeout 90 stdbuf -oL xprop -id "$1" -spy _NET_WM_NAME || true; } |
    sed -unE 's/^_NET_WM_NAME\(UTF8_STRING\) = "Frame Rate : ([0-9.]+) per sec"$/\1/p' |
    sed -n "3,$(($2 + 2))p;$(($2 + 2))q" || true
}

# check_rates WHAT FILE: fails when FILE holds fewer than READINGS rates or one above CAP.
check_rates() {
  local count highest
  count=$(wc -l <"$2")
  [ "$count" -eq "$READINGS" ] || fail "$1: only $count frame-rate captions read"
  highest=$(sort -g "$2" | tail -n1)
  awk -v h="$highest" -v cap="$CAP" 'BEGIN { exit !(h <= cap) }' ||
    fail "$1: a caption read $highest per second (above $CAP); rates: $(tr '\n' ' ' <"$2")"
  pass "$1: $READINGS captions from $(sort -g "$2" | head -n1) to $highest per second"
}

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
rates "$id" "$READINGS" >"$E2E_TMP/walkthrough.txt"
check_rates "walk-through" "$E2E_TMP/walkthrough.txt"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID" 5 || fail "the walk-through did not end"

# Found by its process: the walk-through's window may still be on the display with a caption of
# the same form.
cd "$content"
start_program "$inventory"
id=$(wait_process_window "$PROGRAM_PID" "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
rates "$id" "$READINGS" >"$E2E_TMP/inventory.txt"
check_rates "inventory" "$E2E_TMP/inventory.txt"
