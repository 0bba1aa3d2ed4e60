# Shared helpers of the end-to-end tests: each test runs the real program on its own Xvfb
# display and drives it only through X (xdotool), observing window titles and screenshots.
#
# Source this file first thing; it re-runs the calling script under xvfb-run, on a screen of
# E2E_SCREEN (default 1024x768x24). With VIVOVOZ_E2E_WM=openbox or =metacity the display gets
# that window manager first (decorations, focus by activation), as on a user's desktop; without
# it the display is bare. A window manager that is not installed skips the test (exit 77).
if [ -z "${VIVOVOZ_E2E_INNER:-}" ]; then
  export VIVOVOZ_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1024x768x24}" bash "$0" "$@"
fi
set -euo pipefail
export QT_QPA_PLATFORM=xcb
source "$(dirname "${BASH_SOURCE[0]}")/base_lib.sh"

# A window manager on the display, when asked for: started and waited for until it manages
# (it announces itself through _NET_SUPPORTING_WM_CHECK on the root window).
E2E_WM=${VIVOVOZ_E2E_WM:-}
case "$E2E_WM" in
  "") ;;
  openbox)
    # Debian's configuration, less its Print bindings (they start a screenshot tool of their
    # own and take the key from the programs).
    awk '/<keybind key="(A-)?Print">/ { skip = 1 } !skip { print } /<\/keybind>/ { skip = 0 }' \
      /etc/xdg/openbox/rc.xml >"$E2E_TMP/openbox-rc.xml"
    openbox --sm-disable --config-file "$E2E_TMP/openbox-rc.xml" >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    ;;
  metacity)
    # A manager with a tall title bar (37-42 pixels, by theme and font).
    command -v metacity >/dev/null || { echo "SKIP: metacity is not installed"; exit 77; }
    HOME=$E2E_TMP metacity --replace >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    ;;
  *) fail "unknown window manager '$E2E_WM' (VIVOVOZ_E2E_WM)" ;;
esac
# The manager manages once it announces itself through _NET_SUPPORTING_WM_CHECK on the root window.
if [ -n "$E2E_WM" ]; then
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "$E2E_WM did not start: $(cat "$E2E_TMP/wm.log")"
fi

# start_program CMD...: starts it in the background; sets PROGRAM_PID.
start_program() {
  "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  PROGRAM_PID=$!
  E2E_PIDS+=("$PROGRAM_PID")
}

# wait_window REGEX [SECONDS]: prints the id of the first visible window whose title matches.
wait_window() {
  local regex=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    local id
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# wait_process_window PID REGEX [SECONDS]: like wait_window, but only a window of process PID,
# for when another program's window may show the same title (the frame-rate caption).
wait_process_window() {
  local pid=$1 regex=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    local id
    id=$(xdotool search --onlyvisible --pid "$pid" --name "$regex" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# window_title ID
window_title() { xdotool getwindowname "$1"; }

# screenshot FILE: the whole screen as PNG.
screenshot() { import -window root "$1"; }

# pixel FILE X Y: prints "R G B" (0-255) of one screen pixel.
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# region_differs A B X Y W H: succeeds when the two screenshots differ inside the rectangle,
# fails when they are equal there; ends the test when they cannot be compared (a missing file,
# a rectangle outside a screenshot).
region_differs() {
  local diff
  diff=$(differing_pixels "$1" "$2" -crop "$5x$6+$3+$4") || exit 1
  [ "$diff" != "0" ]
}

# client_geometry ID: sets X Y WIDTH HEIGHT to the client area's absolute position and size.
client_geometry() {
  local info
  info=$(xwininfo -id "$1") || fail "no window $1"
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# frame_extents ID: prints "LEFT RIGHT TOP BOTTOM", the window manager's decorations ("0 0 0 0"
# with no window manager).
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  echo "${extents:-0 0 0 0}"
}

# outer_geometry ID: sets OUTER_X OUTER_Y OUTER_W OUTER_H to the frame's position and size (the
# client area's with no window manager).
outer_geometry() {
  local left right top bottom
  client_geometry "$1"
  read -r left right top bottom < <(frame_extents "$1")
  OUTER_X=$((X - left)) OUTER_Y=$((Y - top))
  OUTER_W=$((WIDTH + left + right)) OUTER_H=$((HEIGHT + top + bottom))
}

# focus_window ID: gives the window the keyboard (through the window manager when there is one).
focus_window() {
  if [ -n "$E2E_WM" ]; then
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowactivate "$1"
  else
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  fi
  sleep 0.2
}

# message_text BOX_ID: the text of a message box (its Ctrl+C copy, between the second and
# third dashed rule; several lines when the text has several).
message_text() {
  focus_window "$1"
  xdotool key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null | awk '/^-+$/ { rule++; next } rule == 2'
}

# edit_text X Y: the text of the edit box at screen position X,Y (click, select all, copy).
edit_text() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.2
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}

# edit_word X Y: the word under the pointer in the edit box at screen position X,Y, selected by
# a double-click into the primary selection. No key is pressed: for an edit that a key handler
# rewrites on every key (the test dialog's Edit7), where Ctrl+C would copy nothing.
edit_word() {
  # A text of its own in the selection first, so that a double-click that selects nothing does
  # not read back an older selection.
  printf '(nothing selected)' | xclip -i -selection primary
  xdotool mousemove "$1" "$2" click --repeat 2 --delay 100 1
  sleep 0.3
  xclip -o -selection primary 2>/dev/null || true
}

# wait_exit PID [SECONDS]: succeeds when the process has ended in time.
wait_exit() {
  local i
  for ((i = 0; i < ${2:-5} * 10; i++)); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
