#!/usr/bin/env bash
# The test dialog as a user meets it: its client area holds all its fields whatever the window
# manager's title bar takes (with the stored outer size wherever that fits); Tab out of Edit7
# keeps the typed index; leaving a field for the 3D view and clicking back into another field
# runs the exit check, as it does on an X server with no window manager (where no window is
# active); message boxes open centred on the window they belong to.
# Usage: walkthrough_test_dialog.sh WALKTHROUGH X_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
walkthrough=$1 close_window=$2

# centred_on BOX OWNER: succeeds when the frame of BOX is centred on the frame of OWNER (within
# a few pixels: the box is placed before the window manager has told its frame).
centred_on() {
  local bx by ox oy
  outer_geometry "$1"
  bx=$((OUTER_X + OUTER_W / 2)) by=$((OUTER_Y + OUTER_H / 2))
  outer_geometry "$2"
  ox=$((OUTER_X + OUTER_W / 2)) oy=$((OUTER_Y + OUTER_H / 2))
  CENTRES="box centre $bx,$by, window centre $ox,$oy"
  [ $(((bx - ox) * (bx - ox) <= 64 && (by - oy) * (by - oy) <= 64)) = 1 ]
}

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
sleep 0.5
focus_window "$id"
client_geometry "$id"
wx=$X wy=$Y wh=$HEIGHT

xdotool mousemove $((wx + 70)) $((wy + 10)) click 1
dialog=$(wait_window '^Form2$' 5) || fail "Test did not open the dialog"
sleep 0.5  # the window manager frames the dialog, which then fits its frame

# --- The fields fit: the lowest control (Edit16) ends 120 pixels down the client area, the
# rightmost ones 329 across. The stored outer size 381x155 is kept wherever it leaves room for
# them (and 6 pixels of margin); under a taller title bar the client area keeps that room.
read -r _ _ top bottom < <(frame_extents "$dialog")
outer_geometry "$dialog"
[ "$WIDTH" -ge 329 ] && [ "$HEIGHT" -ge 120 ] ||
  fail "the client area ${WIDTH}x${HEIGHT} under a ${top}-pixel title bar cuts off fields (they need 329x120)"
[ "$OUTER_X" = 200 ] && [ "$OUTER_Y" = 108 ] || fail "the dialog is at $OUTER_X,$OUTER_Y, not 200,108"
if [ $((155 - top - bottom)) -ge 126 ]; then
  [ "$OUTER_W" = 381 ] && [ "$OUTER_H" = 155 ] || fail "the dialog is ${OUTER_W}x${OUTER_H} outside, not the stored 381x155"
  pass "the fields fit the stored outer size 381x155 (title bar $top pixels, client ${WIDTH}x${HEIGHT})"
else
  [ "$OUTER_W" = 381 ] && [ "$HEIGHT" = 126 ] || fail "the dialog is ${OUTER_W}x${OUTER_H} outside, client ${WIDTH}x${HEIGHT}"
  pass "under a ${top}-pixel title bar the client area keeps ${WIDTH}x${HEIGHT} for the fields (outer ${OUTER_W}x${OUTER_H})"
fi
[ "$E2E_WM" != metacity ] || [ $((155 - top - bottom)) -lt 120 ] ||
  fail "metacity's title bar is only $top pixels high: the stored size would fit and this shows nothing"
import -window "$dialog" "$E2E_TMP/dialog.png"
# Edit16's lower border (its last row, 119) is drawn: darker than the margin beside it.
read -r r1 _ < <(pixel "$E2E_TMP/dialog.png" 300 119)
read -r r2 _ < <(pixel "$E2E_TMP/dialog.png" 275 119)
[ "$r1" -lt "$r2" ] || fail "Edit16's lower border is not on screen ($r1 against $r2 beside it)"
pass "Edit16's lower border is on screen"

client_geometry "$dialog"
dx=$X dy=$Y
edit7="$((dx + 14 + 40)) $((dy + 1 + 10))"
edit1="$((dx + 6 + 20)) $((dy + 33 + 10))"
edit3="$((dx + 6 + 20)) $((dy + 65 + 10))"

# --- Tab out of Edit7 keeps the typed index. Typing 7 after the 0 gives "07" (the key handler
# first rewrites Edit7 with the index); Tab moves the focus on, and the index takes 7.
xdotool mousemove $edit7 click 1
sleep 0.2
xdotool key 7
sleep 0.2
xdotool key Tab
sleep 0.3
# Reading the index back: any key rewrites Edit7 with it.
xdotool key shift
sleep 0.2
text=$(edit_word $edit7)
[ "$text" = 7 ] || fail "after 7 and Tab in Edit7 the index reads '$text', not 7"
pass "Tab out of Edit7 keeps the typed 7"

# --- The exit check: Edit1 emptied, a click on the 3D view (another window: no check), then a
# click into Edit3 (the focus moves from Edit1 to Edit3: the check runs and reports Edit1).
xdotool mousemove $edit1 click 1
sleep 0.2
xdotool key ctrl+a BackSpace
sleep 0.2
xdotool mousemove $((wx + 100)) $((wy + wh - 30)) click 1
sleep 0.5
xdotool search --onlyvisible --name '^walkthrough$' >/dev/null 2>&1 && fail "clicking the main window ran the exit check"
xdotool mousemove $edit3 click 1
report=$(wait_window '^walkthrough$' 5) || fail "clicking back into Edit3 ran no exit check"
sleep 0.3
centred_on "$report" "$dialog" || fail "the error report is not centred on the dialog: $CENTRES"
text=$(message_text "$report")
[ "$text" = "'' is not a valid floating point value" ] || fail "the report reads '$text'"
xdotool key Return
sleep 0.3
pass "from the view back into another field runs the exit check; its report is centred on the dialog ($CENTRES)"

# --- The close message is centred on the main window.
"$close_window" "$dialog"
sleep 0.3
focus_window "$id"
"$close_window" "$id"
box=$(wait_window '^walkthrough$' 5) || fail "no view-point message on close"
sleep 0.3
centred_on "$box" "$id" || fail "the close message is not centred on the main window: $CENTRES"
[ "$(message_text "$box")" = "19.25 -12 -106" ] || fail "close message reads '$(message_text "$box")'"
xdotool key Return
wait_exit "$PROGRAM_PID" 5 || fail "program still running after the message"
pass "the close message is centred on the main window ($CENTRES)"
