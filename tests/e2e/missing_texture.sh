#!/usr/bin/env bash
# A texture that does not load shows "Neeee" from inside a frame, and the frames go on behind
# the box: every screenshot taken while it is up shows a complete frame (the headless frame of
# the same content, which has the same texture missing) wherever the box does not cover the
# view, and the frame-rate caption keeps changing. The walk-through misses "brick.bmp" (the
# masonry at Medium, its start level), the inventory "yum.BMP" (the candle of item 1, drawn
# after the sticks), so a frame cut short at the box would show the courtyard without its walls,
# gates and trees, or the sticks without the candle.
# Usage: missing_texture.sh WALKTHROUGH INVENTORY DRIVE_C INVENTORY_CONTENT_DIR VIVOVOZ
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
walkthrough=$1 inventory=$(realpath "$2") drive_c=$3 content=$4 vivovoz=$(realpath "$5")
SHOTS=4

# box_rect BOX_ID: sets BOX_X0 BOX_Y0 BOX_X1 BOX_Y1, the box's outer rectangle on the screen.
box_rect() {
  local rect
  rect=$(outer_geometry "$1" && echo "$OUTER_X $OUTER_Y $((OUTER_X + OUTER_W - 1)) $((OUTER_Y + OUTER_H - 1))")
  read -r BOX_X0 BOX_Y0 BOX_X1 BOX_Y1 <<<"$rect"
}

# view_part SCREENSHOT X Y W H OUT: the rectangle of the screenshot, the message box's part of
# it (BOX_*) painted black.
view_part() {
  convert "$1" -fill black -draw "rectangle $BOX_X0,$BOX_Y0 $BOX_X1,$BOX_Y1" \
    -crop "$4x$5+$2+$3" +repage "$6"
}

# expected_part PICTURE X Y W H OUT: the expected view (the W x H rectangle at X,Y of PICTURE),
# placed on the screen at the view's position VX,VY, with the box's part painted black.
expected_part() {
  convert "$1" -crop "$4x$5+$2+$3" +repage \
    -fill black -draw "rectangle $((BOX_X0 - VX)),$((BOX_Y0 - VY)) $((BOX_X1 - VX)),$((BOX_Y1 - VY))" "$6"
}

# same_view EXPECTED ACTUAL: the two pictures of the view (W x H) agree: fuzz 3%, at most 0.5%
# of the pixels differing (DIFF: how many do).
same_view() {
  DIFF=$(differing_pixels "$1" "$2" -fuzz 3%) || exit 1
  awk -v d="$DIFF" -v most=$((W * H / 200)) 'BEGIN { exit !(d + 0 <= most) }'
}

# caption_moves ID FIRST: succeeds when window ID's caption differs from FIRST within 5 s (a
# caption of the same rate again is no change, so one reading later may still be FIRST). Sets
# CAPTION to the caption read last.
caption_moves() {
  local i
  for ((i = 0; i < 50; i++)); do
    CAPTION=$(window_title "$1")
    [ "$CAPTION" != "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# --- The walk-through: the view on screen is the lower left of the headless frame at the
# window's outer size (see walkthrough_resize.sh); its top 40 rows hold the menu bar.
cp -r "$drive_c" "$E2E_TMP/drive_c"
rm "$E2E_TMP/drive_c/objects/textures/brick.bmp"
export VIVOVOZ_DRIVE_C="$E2E_TMP/drive_c"
start_program "$walkthrough"
box=$(wait_window '^walkthrough$' 10) || fail "no message box for the missing brick.bmp"
id=$(xdotool search --pid "$PROGRAM_PID" --onlyvisible --name '^(Form1|Frame Rate)' | head -n1)
[ -n "$id" ] || fail "no walk-through window behind the box"
[ "$(message_text "$box")" = "Neeee" ] || fail "the box reads '$(message_text "$box")'"
sleep 0.5
outer_geometry "$id"
box_rect "$box"
band=$((HEIGHT - 40))
"$vivovoz" render walkthrough --size "${OUTER_W}x${OUTER_H}" -o "$E2E_TMP/render.png" 2>"$E2E_TMP/render.err" ||
  fail "render failed: $(cat "$E2E_TMP/render.err")"
VX=$X VY=$((Y + HEIGHT - band)) W=$WIDTH H=$band
expected_part "$E2E_TMP/render.png" 0 $((OUTER_H - band)) "$W" "$H" "$E2E_TMP/expected.png"
first_caption=$(window_title "$id")
for ((i = 1; i <= SHOTS; i++)); do
  screenshot "$E2E_TMP/screen.png"
  view_part "$E2E_TMP/screen.png" "$VX" "$VY" "$W" "$H" "$E2E_TMP/view-$i.png"
  same_view "$E2E_TMP/expected.png" "$E2E_TMP/view-$i.png" ||
    fail "screenshot $i behind the box is not the complete frame: $DIFF pixels differ"
  sleep 0.3
done
caption_moves "$id" "$first_caption" || fail "the caption stayed '$first_caption' behind the box"
pass "walk-through: $SHOTS screenshots behind \"Neeee\" show the complete frame; the caption went on ('$first_caption', then '$CAPTION')"
xdotool key Return
sleep 0.5
! wait_window '^walkthrough$' 1 >/dev/null || fail "\"Neeee\" came again"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID" 5 || fail "the walk-through did not end"
unset VIVOVOZ_DRIVE_C

# --- The inventory: item 1 turns 10 degrees a frame, so the view on screen is one of the 36
# headless frames of item 1 (the lower left of each, as the viewport reaches past the client
# area under a window manager).
inventory_content "$content" "$E2E_TMP/content"
rm "$E2E_TMP/content/yum.BMP"
for ((k = 1; k <= 36; k++)); do
  "$vivovoz" render inventory --item 1 --frames "$k" --content "$E2E_TMP/content" -o "$E2E_TMP/item-$k.png" 2>/dev/null ||
    fail "render of item 1, frame $k failed"
done
cd "$E2E_TMP/content"
start_program "$inventory"
id=$(wait_process_window "$PROGRAM_PID" "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
wait_process_window "$PROGRAM_PID" '^Frame Rate' 5 >/dev/null || fail "no frames"
inventory_layout "$id"
click "$id" "$NEXT_AT"
box=$(wait_window '^inventory$' 5) || fail "no message box for the missing yum.BMP"
[ "$(message_text "$box")" = "Neeee" ] || fail "the box reads '$(message_text "$box")'"
sleep 0.5
client_geometry "$id"
box_rect "$box"
VX=$((X + VIEW_X)) VY=$((Y + VIEW_Y)) W=$VIEW_W H=$VIEW_H
first_caption=$(window_title "$id")
for ((i = 1; i <= SHOTS; i++)); do
  screenshot "$E2E_TMP/screen.png"
  view_part "$E2E_TMP/screen.png" "$VX" "$VY" "$W" "$H" "$E2E_TMP/view-$i.png"
  # From the frame the last screenshot showed on: the item has turned on by a few frames.
  match=
  for ((step = 0; step < 36; step++)); do
    k=$(((${last:-0} + step) % 36 + 1))
    [ -f "$E2E_TMP/item-$k-view.png" ] ||
      expected_part "$E2E_TMP/item-$k.png" 0 $((382 - H)) "$W" "$H" "$E2E_TMP/item-$k-view.png"
    if same_view "$E2E_TMP/item-$k-view.png" "$E2E_TMP/view-$i.png"; then
      match=$k last=$((k - 1))
      break
    fi
  done
  [ -n "$match" ] || fail "screenshot $i behind the box is none of item 1's complete frames"
  sleep 0.3
done
caption_moves "$id" "$first_caption" || fail "the caption stayed '$first_caption' behind the box"
pass "inventory: $SHOTS screenshots behind \"Neeee\" each show a complete frame of item 1; the caption went on ('$first_caption', then '$CAPTION')"
xdotool key Return
sleep 0.5
! wait_window '^inventory$' 1 >/dev/null || fail "\"Neeee\" came again"
kill -0 "$PROGRAM_PID" || fail "the inventory ended"
