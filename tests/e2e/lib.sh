# Shared helpers of the end-to-end tests: each test runs the real program on its own Xvfb
# display and drives it only through X (xdotool), observing window titles and screenshots.
#
# Source this file first thing; it re-runs the calling script under xvfb-run.
if [ -z "${VIVOVOZ_E2E_INNER:-}" ]; then
  export VIVOVOZ_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
set -euo pipefail
export QT_QPA_PLATFORM=xcb
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
trap 'for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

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

# window_title ID
window_title() { xdotool getwindowname "$1"; }

# screenshot FILE: the whole screen as PNG.
screenshot() { import -window root "$1"; }

# pixel FILE X Y: prints "R G B" (0-255) of one screen pixel.
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# region_differs A B X Y W H: succeeds when the two screenshots differ inside the rectangle.
region_differs() {
  local diff
  diff=$(compare -metric AE -crop "$5x$6+$3+$4" "$1" "$2" null: 2>&1 || true)
  [ "${diff%% *}" != "0" ]
}

# focus_window ID: gives the window the keyboard (there is no window manager).
focus_window() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.2; }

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

# wait_exit PID [SECONDS]: succeeds when the process has ended in time.
wait_exit() {
  local i
  for ((i = 0; i < ${2:-5} * 10; i++)); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
