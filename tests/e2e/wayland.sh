#!/usr/bin/env bash
# Both programs on a Wayland desktop: a headless weston compositor (drawing with pixman, so that
# it can take screenshots) and Qt's Wayland platform. They start there without a warning, the
# walk-through's window shows the courtyard's frame, and the inventory's item turns from frame
# to frame. A Wayland client takes no input from outside, so the programs are only looked at,
# through the compositor's screenshots.
# Usage: wayland.sh WALKTHROUGH INVENTORY INVENTORY_CONTENT_DIR VIVOVOZ
set -euo pipefail
source "$(dirname "$0")/base_lib.sh"
walkthrough=$1 inventory=$(realpath "$2") content=$3 vivovoz=$4

# A plain desktop of one colour (no panel, no clock), so that a window is every pixel of
# another colour.
background='srgb(32,32,32)' screen_width=1024 screen_height=768
cat >"$E2E_TMP/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff202020
panel-position=none
EOF
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# --debug lets weston-screenshooter take pictures.
weston --config="$E2E_TMP/weston.ini" --backend=headless-backend.so --use-pixman \
  --width=$screen_width --height=$screen_height --socket=wayland-vivovoz --debug >"$E2E_TMP/weston.log" 2>&1 &
E2E_PIDS+=("$!")
for ((i = 0; i < 100; i++)); do
  [ -S "$XDG_RUNTIME_DIR/wayland-vivovoz" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-vivovoz" ] || fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
export WAYLAND_DISPLAY=wayland-vivovoz QT_QPA_PLATFORM=wayland
unset DISPLAY

# screenshot FILE: the compositor's whole output as PNG.
screenshot() {
  rm -f "$E2E_TMP"/wayland-screenshot-*.png
  (cd "$E2E_TMP" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
  mv "$E2E_TMP"/wayland-screenshot-*.png "$1"
}

# box_of FILE OPTION...: prints "W H X Y", the box around the white pixels of FILE once the
# convert OPTIONs have made it white on black.
box_of() {
  local file=$1
  shift
  convert "$file" "$@" -bordercolor black -border 1 -trim -format '%w %h %X %Y\n' info: |
    tr -d + | awk '{ print $1, $2, $3 - 1, $4 - 1 }'
}

# window_box FILE: the box (as box_of) around every pixel not of the desktop's colour.
window_box() { box_of "$1" -fill white +opaque "$background" -fill black -opaque "$background"; }

# colour_box FILE COLOUR...: the box (as box_of) around the pixels of any of the COLOURs, each
# within 2%.
colour_box() {
  local file=$1 colour options=()
  shift
  for colour; do options+=(-opaque "$colour"); done
  box_of "$file" -fuzz 2% -fill white "${options[@]}" -fill black +opaque white
}

# pixels_of FILE COLOUR: prints how many pixels of FILE are exactly COLOUR.
pixels_of() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# start NAME CMD...: starts CMD with its output in $E2E_TMP/NAME.out and .err; sets PID.
start() {
  local name=$1
  shift
  "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" &
  PID=$!
  E2E_PIDS+=("$PID")
}

# shown_window FILE: waits until a window of at least 300 x 200 pixels shows, with its frame
# drawn (WAIT_COLOUR among its pixels, or any content when unset); FILE is that screenshot.
# Sets W H X Y.
shown_window() {
  local i
  for ((i = 0; i < 40; i++)); do
    sleep 0.5
    screenshot "$1"
    read -r W H X Y < <(window_box "$1")
    ((W >= 300 && H >= 200)) || continue
    [ -z "${WAIT_COLOUR:-}" ] || (($(pixels_of "$1" "$WAIT_COLOUR") > 0)) || continue
    return 0
  done
  return 1
}

# --- The walk-through: its viewport is the window's outer size (frame, caption and menu bar
# included), so the view on screen is the lower left part of the frame `vivovoz render` draws
# headless at that size (llvmpipe both times; pixman shows it unscaled).
sky='srgb(0,0,25)' grass='srgb(5,42,5)' path='srgb(255,160,0)'
start walkthrough "$walkthrough"
WAIT_COLOUR=$path shown_window "$E2E_TMP/walkthrough.png" || fail "no walk-through frame on the desktop"
kill -0 "$PID" 2>/dev/null || fail "the walk-through ended: $(cat "$E2E_TMP/walkthrough.err")"
# The view is the box around the sky and the grass.
read -r VW VH VX VY < <(colour_box "$E2E_TMP/walkthrough.png" "$sky" "$grass")
((VW > W - 20 && VH > H - 80 && VH < H)) || fail "the view is ${VW}x$VH in a window of ${W}x$H"
"$vivovoz" render walkthrough --size "${W}x$H" -o "$E2E_TMP/render.png"
convert "$E2E_TMP/render.png" -crop "${VW}x$VH+0+$((H - VH))" +repage "$E2E_TMP/expected.png"
convert "$E2E_TMP/walkthrough.png" -crop "${VW}x$VH+$VX+$VY" +repage "$E2E_TMP/view.png"
differ=$(differing_pixels "$E2E_TMP/view.png" "$E2E_TMP/expected.png" -fuzz 2%)
((differ * 100 <= VW * VH)) || fail "the view on screen differs from the headless frame in $differ pixels"
pass "the walk-through's view (${VW}x$VH of a ${W}x$H window) is the headless start frame's lower left" \
  "($differ pixels differ by over 2%)"
kill "$PID"
wait "$PID" 2>/dev/null || true
[ ! -s "$E2E_TMP/walkthrough.err" ] || fail "the walk-through warned: $(cat "$E2E_TMP/walkthrough.err")"
pass "the walk-through printed no warning on Wayland"

sleep 0.5
screenshot "$E2E_TMP/empty.png"
(($(pixels_of "$E2E_TMP/empty.png" "$background") == screen_width * screen_height)) ||
  fail "the walk-through's window is still shown"

# --- The inventory: the selected item turns.
cd "$content"
start inventory "$inventory"
shown_window "$E2E_TMP/inventory-0.png" || fail "no inventory window on the desktop"
# Two frames a second apart, well after the first, compared in the 3D view only, since the
# caption changes with the frame rate: the window right of the description panel (233 pixels)
# and above the button bar (47), less a margin for the caption and the frame around the client
# area.
sleep 1
screenshot "$E2E_TMP/inventory-1.png"
sleep 1
screenshot "$E2E_TMP/inventory-2.png"
kill -0 "$PID" 2>/dev/null || fail "the inventory ended: $(cat "$E2E_TMP/inventory.err")"
panel=233 buttons=47 margin=10 caption=40
view="$((W - panel - 2 * margin))x$((H - caption - buttons - margin))+$((X + panel + margin))+$((Y + caption))"
changed=$(differing_pixels "$E2E_TMP/inventory-1.png" "$E2E_TMP/inventory-2.png" -crop "$view")
((changed > 500)) || fail "the inventory's 3D view changed in $changed pixels over a second"
pass "the inventory's item turns: $changed pixels of its 3D view changed over a second"
kill "$PID"
wait "$PID" 2>/dev/null || true
[ ! -s "$E2E_TMP/inventory.err" ] || fail "the inventory warned: $(cat "$E2E_TMP/inventory.err")"
pass "the inventory printed no warning on Wayland"

# --- Each window's app_id names its launcher, as the compositor's docks match windows to
# launchers (read from the client's own log of its Wayland requests).
# app_id NAME CMD...: the app_id CMD's first window asks for.
app_id() {
  local name=$1 i
  shift
  WAYLAND_DEBUG=client "$@" >/dev/null 2>"$E2E_TMP/$name.wayland" &
  PID=$!
  E2E_PIDS+=("$PID")
  for ((i = 0; i < 100; i++)); do
    grep -q 'set_app_id(' "$E2E_TMP/$name.wayland" && break
    sleep 0.1
  done
  kill "$PID"
  wait "$PID" 2>/dev/null || true
  sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$E2E_TMP/$name.wayland" | head -n1
}
for program in walkthrough inventory; do
  [ "$program" = walkthrough ] && command=$walkthrough || command=$inventory
  got=$(app_id "$program" "$command")
  [ "$got" = "vivovoz-$program" ] || fail "the $program's app_id is '$got', not vivovoz-$program"
done
got=$(app_id viewer "$vivovoz" view "$content/candle.raw")
[ "$got" = vivovoz-view ] || fail "the viewer's app_id is '$got', not vivovoz-view"
pass "app_ids vivovoz-walkthrough, vivovoz-inventory and vivovoz-view"
