#!/usr/bin/env bash
# A description that cannot be opened: Next reports "Cannot open file Shield.rtf", the text
# stays that of the previous item and the program goes on drawing frames.
# Usage: inventory_missing_description.sh INVENTORY CONTENT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
inventory=$1
inventory_content "$2" "$E2E_TMP/content"
rm "$E2E_TMP/content/Shield.rtf"

cd "$E2E_TMP/content"
start_program "$inventory"
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
wait_window '^Frame Rate' 3 >/dev/null || fail "no frames drawn"
inventory_layout "$id"

click "$id" "$NEXT_AT"
box=$(wait_window '^inventory$' 5) || fail "no error report"
message=$(message_text "$box")
[ "$message" = "Cannot open file Shield.rtf" ] || fail "error report reads '$message'"
xdotool key Return
sleep 0.5
pass "error report '$message'"

text=$(description "$id")
[[ $text == *"Ball and Chain"* ]] || fail "description after the error reads '$text'"
[ "$(view_colours "$id")" -gt 1 ] || fail "item 1 not drawn"
pass "text stays, item 1 is drawn"
kill -0 "$PROGRAM_PID" || fail "program ended"
