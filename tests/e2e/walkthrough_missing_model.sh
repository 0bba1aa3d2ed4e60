#!/usr/bin/env bash
# With "lamp.geo" missing from the content folder, start-up reports the file and the rest of the
# courtyard is drawn.
# Usage: walkthrough_missing_model.sh WALKTHROUGH CONTENT_DRIVE_C
source "$(dirname "$0")/lib.sh"
walkthrough=$1 content=$2

cp -r "$content" "$E2E_TMP/drive_c"
rm "$E2E_TMP/drive_c/objects/models/lamp.geo"
VIVOVOZ_DRIVE_C="$E2E_TMP/drive_c" start_program "$walkthrough"
report=$(wait_window '^walkthrough$' 10) || fail "no error report"
text=$(message_text "$report")
[ "$text" = $'File not found\nc:\\objects\\models\\lamp.geo' ] || fail "report reads '$text'"
pass "the report names the missing file"
xdotool key Return
id=$(wait_window '^(Form1|Frame Rate)' 5) || fail "no main window after the report"
sleep 0.5
screenshot "$E2E_TMP/view.png"
client_geometry "$id"
# The first gate's frame (Ebony) stands in the middle of the start view: its upper crossbar is
# near black, darker than the sky (0, 0, 25) around it. The picture's bottom edge is the client
# area's, 427 rows below the picture's top (the outer height).
read -r r g b < <(pixel "$E2E_TMP/view.png" $((X + 248)) $((Y + HEIGHT - 307)))
[ "$r" -le 12 ] && [ "$g" -le 12 ] && [ "$b" -le 12 ] || fail "the gate's crossbar pixel is $r $g $b: the gate is not drawn"
pass "the first gate is drawn ($r $g $b on its crossbar)"
colours=$(convert "$E2E_TMP/view.png" -crop "497x380+$X+$((Y + 40))" +repage -colors 64 -unique-colors txt:- | wc -l)
[ "$colours" -gt 8 ] || fail "the view holds only $colours colours: the courtyard is not drawn"
pass "the other models are drawn ($colours colours in view)"
