#!/usr/bin/env bash
# The inventory starts with its stored outer size and position (the frame's, under a window
# manager) and layout and the first description, reports the frame rate
# in its caption, pages through items and descriptions with Next and Previous (items outside 0
# to 5 show only the background), and Return To Game ends it.
# Usage: inventory_paging.sh INVENTORY CONTENT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
inventory=$1
inventory_content "$2" "$E2E_TMP/content"

cd "$E2E_TMP/content"
start_program "$inventory"
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"

wait_window '^Frame Rate : [0-9.]+ per sec$' 3 >/dev/null || fail "caption is '$(window_title "$id")' after 3 s"
pass "caption turns to '$(window_title "$id")'"

outer_geometry "$id"
[ "$OUTER_W" = 611 ] && [ "$OUTER_H" = 429 ] || fail "window is ${OUTER_W}x${OUTER_H} outside, not 611x429"
[ "$OUTER_X" = 62 ] && [ "$OUTER_Y" = 21 ] || fail "window is at $OUTER_X,$OUTER_Y, not 62,21"
pass "stored outer size and position (frame $(frame_extents "$id"))"
inventory_layout "$id"

# The view's bottom-left corner is background; the description panel beside it is not.
screenshot "$E2E_TMP/start.png"
read -r r g b < <(pixel "$E2E_TMP/start.png" $((X + VIEW_X + 2)) $((Y + VIEW_H - 3)))
[ "$r" = 140 ] && [ "$g" -ge 178 ] && [ "$g" -le 179 ] && [ "$b" = 204 ] || fail "view background is $r $g $b"
pass "background colour (140, 179, 204) right of the description panel"

text=$(description "$id")
[[ $text == *"Ball and Chain"*"spiked ball"* ]] || fail "first description reads '$text'"
colours=$(view_colours "$id")
[ "$colours" -gt 1 ] || fail "item 0 not drawn"
pass "item 0 with its description"

expect_page() {  # expect_page WHAT TEXT_PATTERN DRAWN(yes|no)
  local text colours
  text=$(description "$id")
  [[ $text == $2 ]] || fail "$1: description reads '$text'"
  colours=$(view_colours "$id")
  if [ "$3" = yes ]; then [ "$colours" -gt 1 ] || fail "$1: view is empty"
  else [ "$colours" = 1 ] || fail "$1: view shows $colours colours, not only the background"; fi
  pass "$1"
}

click "$id" "$NEXT_AT"; expect_page "Next to item 1" "*Candle*Wax on a bundle*" yes
click "$id" "$NEXT_AT"; expect_page "Next to item 2" "*Shapes*Ten shapes*" yes
for item in 3 4 5; do
  click "$id" "$NEXT_AT"; expect_page "Next to item $item keeps the text" "*Shapes*Ten shapes*" yes
done
click "$id" "$NEXT_AT"; expect_page "Next to item 6 shows only the background" "*Shapes*Ten shapes*" no
for item in 5 4 3 2 1 0; do click "$id" "$PREVIOUS_AT"; done
expect_page "Previous back to item 0" "*Ball and Chain*" yes
click "$id" "$PREVIOUS_AT"; expect_page "Previous to item -1 shows only the background" "*Ball and Chain*" no
click "$id" "$NEXT_AT"; expect_page "Next back to item 0" "*Ball and Chain*" yes

screenshot "$E2E_TMP/final.png"
[ -n "${VIVOVOZ_E2E_KEEP:-}" ] && cp "$E2E_TMP"/*.png "$VIVOVOZ_E2E_KEEP"/

click "$id" "$RETURN_AT"
wait_exit "$PROGRAM_PID" 5 || fail "program still running after Return To Game"
pass "Return To Game ends the program"
