#!/usr/bin/env bash
# CPU time per frame of a program's real window on an Xvfb display (Mesa's llvmpipe): starts
# the program, waits until its caption reports a frame rate, lets it settle, then reads its
# /proc/PID/stat (utime + stime of all its threads) and the X server's at the start and the end
# of SECONDS, sampling the frame-rate caption every half second meanwhile. Prints one line:
#   LABEL  cpu_ms_per_frame  frames_per_second  xserver_cpu_ms_per_frame
# The frames are counted as the mean caption rate times SECONDS.
#
# Usage: scripts/measure-window-cpu.sh DISPLAY SECONDS LABEL SETUP CMD...
#   DISPLAY  a free display number for the Xvfb it starts, e.g. 151
#   SETUP    what to do once the window shows: "none", "highest", "ultra-low" (the walk-through's
#            Detail menu, clicked with the mouse)
# Run it from the folder the program needs as its working directory.
set -euo pipefail
display=$1 seconds=$2 label=$3 setup=$4
shift 4

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true' EXIT
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
for ((i = 0; i < 50; i++)); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$@" >/dev/null 2>&1 &
program=$!
id=
for ((i = 0; i < 100; i++)); do
  id=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n1 || true)
  [ -n "$id" ] && xdotool getwindowname "$id" | grep -q '^Frame Rate' && break
  sleep 0.1
done
[ -n "$id" ] || { echo "$label: no window" >&2; exit 1; }

menu_item() {  # the walk-through's Detail menu: item N (1 = Highest) at 22 pixels a row
  local info x y
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  xdotool mousemove $((x + 20)) $((y + 10)) click 1
  sleep 0.5
  xdotool mousemove $((x + 40)) $((y + 34 + 22 * ($1 - 1))) click 1
  sleep 0.5
}
case "$setup" in
  none) ;;
  highest) menu_item 1 ;;
  ultra-low) menu_item 5 ;;
  *) echo "unknown setup $setup" >&2; exit 2 ;;
esac
sleep 2

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
p0=$(cpu_ticks "$program") x0=$(cpu_ticks "$xvfb")
rates=()
for ((i = 0; i < seconds * 2; i++)); do
  sleep 0.5
  rates+=("$(xdotool getwindowname "$id" | sed -nE 's/^Frame Rate : ([0-9.]+) per sec$/\1/p')")
done
p1=$(cpu_ticks "$program") x1=$(cpu_ticks "$xvfb")
hz=$(getconf CLK_TCK)
printf '%s\n' "${rates[@]}" | awk -v label="$label" -v s="$seconds" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v hz="$hz" '
  NF { sum += $1; n++ }
  END { rate = sum / n; frames = rate * s
        printf "%s\t%.2f\t%.2f\t%.2f\n", label, p * 1000 / hz / frames, rate, x * 1000 / hz / frames }'
