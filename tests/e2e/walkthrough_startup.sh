#!/usr/bin/env bash
# The walk-through starts with its stored outer size and position (the frame's, under a window
# manager), reports the frame rate in its caption, and closing it shows the view point before it
# ends.
# Usage: walkthrough_startup.sh WALKTHROUGH X_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
walkthrough=$1 close_window=$2

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"

sleep 0.5  # the window manager frames the window, the program then fits the frame
outer_geometry "$id"
[ "$OUTER_W" = 497 ] && [ "$OUTER_H" = 427 ] || fail "window is ${OUTER_W}x${OUTER_H} outside, not 497x427"
[ "$OUTER_X" = 131 ] && [ "$OUTER_Y" = 63 ] || fail "window is at $OUTER_X,$OUTER_Y, not 131,63"
if [ -n "$E2E_WM" ]; then
  [ "$(frame_extents "$id")" != "0 0 0 0" ] || fail "$E2E_WM did not frame the window"
  pass "stored outer size and position: frame $(frame_extents "$id") around a ${WIDTH}x${HEIGHT} client area"
else
  pass "stored size and position"
fi

wait_window '^Frame Rate : [0-9.]+ per sec$' 2 >/dev/null || fail "caption is '$(window_title "$id")' after 2 s"
# The caption is renewed every fifth frame of the 50 ms timer, so it reads about 20. Single
# readings stray on a busy machine (up to 23.3 seen: five frames span less than 250 ms when the
# tick that started them came late), so the check takes the median of nine readings over 3 s.
rates=()
for _ in 1 2 3 4 5 6 7 8 9; do
  sleep 0.33
  rates+=("$(window_title "$id" | sed -E 's/^Frame Rate : ([0-9.]+) per sec$/\1/')")
done
rate=$(printf '%s\n' "${rates[@]}" | sort -g | sed -n 5p)
awk -v r="$rate" 'BEGIN { exit !(r >= 15 && r <= 20.5) }' || fail "median frame rate $rate outside 15..20.5 (readings ${rates[*]})"
pass "caption reports a median of $rate frames per second (readings ${rates[*]})"

# The sky above the courtyard is the background colour (0, 0, 0.1).
screenshot "$E2E_TMP/start.png"
read -r r g b < <(pixel "$E2E_TMP/start.png" $((X + 20)) $((Y + 40)))
[ "$r" -le 1 ] && [ "$g" -le 1 ] && [ "$b" -ge 24 ] && [ "$b" -le 26 ] || fail "background pixel is $r $g $b"
pass "background colour (0, 0, 25)"

"$close_window" "$id"
box=$(wait_window '^walkthrough$' 5) || fail "no view-point message on close"
text=$(message_text "$box")
[ "$text" = "19.25 -12 -106" ] || fail "close message reads '$text'"
xdotool key Return
wait_exit "$PROGRAM_PID" 5 || fail "program still running after the message was dismissed"
pass "close shows '19.25 -12 -106' and ends the program"
