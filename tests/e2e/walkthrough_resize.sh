#!/usr/bin/env bash
# The walk-through's picture is built for the window's outer size, at start and after the window
# is resized (by the window manager, when there is one): the view on screen is the bottom-left
# part of the headless renderer's frame at that outer size, so the aspect is the outer size's.
# Usage: walkthrough_resize.sh WALKTHROUGH VIVOVOZ
source "$(dirname "$0")/lib.sh"
walkthrough=$1 vivovoz=$2

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
wait_window '^Frame Rate' 5 >/dev/null || fail "no frames"

# view_matches_render WHAT: the bottom BAND rows of the client area equal the bottom rows of
# `vivovoz render walkthrough` at the outer size (the client area's width of them).
BAND=250
view_matches_render() {
  local diff
  outer_geometry "$id"
  "$vivovoz" render walkthrough --size "${OUTER_W}x${OUTER_H}" -o "$E2E_TMP/render.png" || fail "render failed"
  convert "$E2E_TMP/render.png" -crop "${WIDTH}x$BAND+0+$((OUTER_H - BAND))" +repage "$E2E_TMP/expected.png"
  screenshot "$E2E_TMP/screen.png"
  convert "$E2E_TMP/screen.png" -crop "${WIDTH}x$BAND+$X+$((Y + HEIGHT - BAND))" +repage "$E2E_TMP/view.png"
  diff=$(differing_pixels "$E2E_TMP/expected.png" "$E2E_TMP/view.png" -fuzz 3%) || exit 1
  # A few pixels may round differently on screen; a wrong aspect moves every edge.
  awk -v d="$diff" -v most=$((WIDTH * BAND / 200)) 'BEGIN { exit !(d + 0 <= most) }' || fail "$1: $diff of $((WIDTH * BAND)) pixels differ from the ${OUTER_W}x${OUTER_H} frame"
  pass "$1: the view is the ${OUTER_W}x${OUTER_H} frame ($diff pixels differ)"
}

sleep 0.5
view_matches_render "at start"
xdotool windowsize "$id" 640 360
for ((i = 0; i < 30; i++)); do
  client_geometry "$id"
  [ "$WIDTH" = 640 ] && [ "$HEIGHT" = 360 ] && break
  sleep 0.1
done
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 360 ] || fail "the window was not resized (client ${WIDTH}x${HEIGHT})"
sleep 1
view_matches_render "after a resize"
