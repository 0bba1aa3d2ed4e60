#!/usr/bin/env bash
# A user drives the walk-through: keys move the view, F1 opens the gate, the Detail menu changes
# the picture, the Test dialog shows and fills its values, and the close message reports the
# height after F3.
# Usage: walkthrough_driving.sh WALKTHROUGH X_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
walkthrough=$1 close_window=$2

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
client_geometry "$id"
wx=$X wy=$Y
sleep 1
focus_window "$id"

# press KEYS... then wait (up to 5 s, frames are slow on a loaded machine) for the view below
# the menu bar to differ from the previous screenshot
shot=0
view_after() {
  local before="$E2E_TMP/$shot.png" i
  [ -f "$before" ] || screenshot "$before"
  xdotool key --delay 30 "$@"
  shot=$((shot + 1))
  for i in $(seq 10); do
    sleep 0.5
    screenshot "$E2E_TMP/$shot.png"
    region_differs "$before" "$E2E_TMP/$shot.png" "$wx" $((wy + 30)) 497 390 && sleep 0.5 && screenshot "$E2E_TMP/$shot.png" && return 0
  done
  return 1
}

view_after Up Up Up Up Up || fail "Up did not move the view"
pass "Up walks forward"
view_after Left Left Left Left Left Left Left Left Left Left || fail "Left did not turn the view"
view_after Right Right Right Right Right Right Right Right Right Right || fail "Right did not turn the view"
pass "Left and Right turn"
view_after F4 F4 || fail "F4 did not change the height"
view_after F3 F3 F3 || fail "F3 did not change the height"
pass "F3 and F4 change the eye height"
# The gate stands ahead: opening it changes the middle of the picture.
xdotool key --delay 20 $(printf 'F1 %.0s' $(seq 45))
sleep 1
screenshot "$E2E_TMP/open.png"
region_differs "$E2E_TMP/$shot.png" "$E2E_TMP/open.png" $((wx + 150)) $((wy + 100)) 200 250 || fail "F1 did not open the gate"
pass "F1 opens the first gate"

# Detail menu with the mouse: Ultra-Low drops the trees, Highest adds textures.
pick_detail() {  # ITEM_INDEX (0 = Highest .. 4 = Ultra-Low)
  xdotool mousemove $((wx + 20)) $((wy + 10)) click 1
  sleep 0.4
  xdotool mousemove $((wx + 40)) $((wy + 34 + 23 * $1)) click 1
  sleep 0.6
}
pick_detail 4
screenshot "$E2E_TMP/ultralow.png"
region_differs "$E2E_TMP/open.png" "$E2E_TMP/ultralow.png" "$wx" $((wy + 30)) 497 390 || fail "Ultra-Low changed nothing"
pick_detail 0
screenshot "$E2E_TMP/highest.png"
region_differs "$E2E_TMP/ultralow.png" "$E2E_TMP/highest.png" "$wx" $((wy + 30)) 497 390 || fail "Highest changed nothing"
pick_detail 4
screenshot "$E2E_TMP/ultralow2.png"
region_differs "$E2E_TMP/ultralow.png" "$E2E_TMP/ultralow2.png" "$wx" $((wy + 30)) 497 390 &&
  fail "Ultra-Low picked again does not draw what it drew before"
pass "the Detail menu picked with the mouse changes the picture"

# The Test dialog.
xdotool mousemove $((wx + 70)) $((wy + 10)) click 1
dialog=$(wait_window '^Form2$' 5) || fail "Test did not open the dialog"
owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ -n "$owner" ] && [ $((owner)) = "$id" ] || fail "the dialog is transient for '$owner', not the main window $id"
pass "the dialog belongs to the main window (WM_TRANSIENT_FOR)"
client_geometry "$dialog"
dx=$X dy=$Y
for place in "6 33" "70 33" "6 65" "70 65" "6 97" "70 97"; do
  set -- $place
  text=$(edit_text $((dx + $1 + 20)) $((dy + $2 + 10)))
  [ "$text" = "0" ] || fail "edit at $1,$2 shows '$text', not 0"
done
# Edit7 through a double-click: every key, Ctrl included, rewrites it and drops its selection.
text=$(edit_word $((dx + 14 + 20)) $((dy + 1 + 10)))
[ "$text" = "0" ] || fail "Edit7 shows '$text', not 0"
pass "the dialog shows 0 in its seven edits"
xdotool key F12
sleep 0.3
for place in "6 33" "70 33" "6 65" "70 65" "6 97" "70 97"; do
  set -- $place
  text=$(edit_text $((dx + $1 + 20)) $((dy + $2 + 10)))
  case "$text" in 0 | 2 | -2) ;; *) fail "after F12 an edit shows '$text'" ;; esac
done
pass "F12 fills the points with 0, 2 or -2"
xdotool mousemove $((dx + 26)) $((dy + 43)) click 1
xdotool key ctrl+a BackSpace Tab
report=$(wait_window '^walkthrough$' 5) || fail "no error report for an empty edit"
[ "$(message_text "$report")" = "'' is not a valid floating point value" ] || fail "report reads '$(message_text "$report")'"
xdotool key Return
sleep 0.3
pass "an empty edit left by Tab is reported"
# Frames go on after the report: turning the view changes the picture.
focus_window "$id"
screenshot "$E2E_TMP/$shot.png"
view_after Left Left Left Left Left || fail "no new frames after the error report"
view_after Right Right Right Right Right || fail "no new frames after the error report"
pass "frames go on after the report"

"$close_window" "$dialog"
sleep 0.3
"$close_window" "$id"
box=$(wait_window '^walkthrough$' 5) || fail "no view-point message on close"
text=$(message_text "$box")
[ "$text" = "19.25 -14 -106" ] || fail "close message reads '$text' after F4 F4 F3 F3 F3"
xdotool key Return
wait_exit "$PROGRAM_PID" 5 || fail "program still running after the message"
pass "close reports 19.25 -14 -106"
