# Helpers of the inventory's end-to-end tests (source after lib.sh).
#
# inventory_content SRC DIR: copies the generated models and textures from SRC into DIR and
# writes three small rich-text descriptions there, so the tests know the text to expect.
inventory_content() {
  local src=$1 dir=$2
  mkdir -p "$dir"
  cp "$src"/*.raw "$src"/*.bmp "$src"/*.BMP "$dir"/
  printf '{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20{\\b Ball and Chain}\\par A spiked ball on a chain.\\par}' >"$dir/Ball&Chain.rtf"
  printf '{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20{\\b Candle}\\par Wax on a bundle of sticks.\\par}' >"$dir/Shield.rtf"
  printf '{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20{\\b Shapes}\\par Ten shapes in ten materials.\\par}' >"$dir/Default.rtf"
}

# inventory_layout ID: sets the window-relative positions of the controls from the client
# area's size (also X Y WIDTH HEIGHT): the button bar is its bottom 47 pixels, the description
# panel its left 233, the 3D view the rest.
inventory_layout() {
  client_geometry "$1"
  NEXT_AT="144 $((HEIGHT - 24))" PREVIOUS_AT="52 $((HEIGHT - 24))" RETURN_AT="422 $((HEIGHT - 24))"
  EDIT_AT="115 140"
  VIEW_X=233 VIEW_Y=0 VIEW_W=$((WIDTH - 233)) VIEW_H=$((HEIGHT - 47))
}

# click ID "X Y": a left click at a window-relative position.
click() {
  local x y
  read -r x y <<<"$2"
  xdotool mousemove --window "$1" "$x" "$y" click 1
  sleep 0.3
}

# description ID: the rich edit's whole text, read back through the clipboard.
description() {
  click "$1" "$EDIT_AT"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null | tr '\n' ' '
}

# view_colours ID: how many different colours the 3D view shows now.
view_colours() {
  local x y
  client_geometry "$1"
  screenshot "$E2E_TMP/view.png"
  convert "$E2E_TMP/view.png" -crop "${VIEW_W}x${VIEW_H}+$((X + VIEW_X))+$((Y + VIEW_Y))" -unique-colors -format '%w' info:
}
