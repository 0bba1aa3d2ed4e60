#!/usr/bin/env bash
# The Print key saves what the 3D view shows as a PNG in the user's pictures folder and prints
# its path; the programs go on as before (the walk-through's key handler still runs for it).
# Usage: screenshot.sh WALKTHROUGH INVENTORY INVENTORY_CONTENT_DIR X_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
walkthrough=$1 inventory=$(realpath "$2") content=$3 close_window=$4

export HOME="$E2E_TMP/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config"

# wait_saved N: waits for the N-th line of the program's output and prints it.
wait_saved() {
  local i
  for ((i = 0; i < 50; i++)); do
    [ "$(wc -l <"$E2E_TMP/stdout")" -ge "$1" ] && { sed -n "$1p" "$E2E_TMP/stdout"; return 0; }
    sleep 0.1
  done
  return 1
}

# same_as_screen PNG X Y: succeeds when the PNG equals the screen at X,Y (of the PNG's size).
same_as_screen() {
  local size diff
  size=$(identify -format '%wx%h' "$1")
  screenshot "$E2E_TMP/screen.png"
  convert "$E2E_TMP/screen.png" -crop "$size+$2+$3" +repage "$E2E_TMP/region.png"
  diff=$(differing_pixels "$1" "$E2E_TMP/region.png") || exit 1
  echo "$diff differing pixels" >&2
  [ "$diff" = 0 ]
}

# --- The walk-through, with a pictures folder named in user-dirs.dirs that does not exist yet.
pictures="$HOME/Shots/of the courtyard"
echo 'XDG_PICTURES_DIR="$HOME/Shots/of the courtyard"' >"$HOME/.config/user-dirs.dirs"

start_program "$walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
wait_window '^Frame Rate' 5 >/dev/null || fail "no frames"
focus_window "$id"
client_geometry "$id"

xdotool key Print
first=$(wait_saved 1) || fail "Print printed no path"
[[ $first =~ ^"$pictures"/walkthrough-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-[0-9]+)?\.png$ ]] ||
  fail "path '$first' is not a dated walkthrough PNG in the pictures folder"
[ "$(identify -format '%m' "$first")" = PNG ] || fail "$first is not a PNG"
read -r w h < <(identify -format '%w %h\n' "$first")
# The view fills the client area under the menu bar.
[ "$w" = "$WIDTH" ] && [ "$h" -lt "$HEIGHT" ] && [ "$h" -gt $((HEIGHT - 40)) ] ||
  fail "picture is ${w}x${h}, the window ${WIDTH}x${HEIGHT}"
same_as_screen "$first" "$X" $((Y + HEIGHT - h)) || fail "the picture differs from the view on screen"
pass "Print saves the view ($w x $h) as $first, the same pixels as on screen"

xdotool key Print
second=$(wait_saved 2) || fail "a second Print printed no path"
[ "$second" != "$first" ] && [ -f "$second" ] && [ -f "$first" ] || fail "second picture '$second' replaced '$first'"
pass "a second Print saves a second file"

"$close_window" "$id"
box=$(wait_window '^walkthrough$' 5) || fail "no view-point message on close"
[ "$(message_text "$box")" = "19.25 -12 -106" ] || fail "close message reads '$(message_text "$box")'"
xdotool key Return
wait_exit "$PROGRAM_PID" 5 || fail "walk-through still running"
pass "the walk continues unchanged after Print"

# --- The inventory, with the default pictures folder ~/Pictures.
rm "$HOME/.config/user-dirs.dirs"
cd "$content"
start_program "$inventory"
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
wait_window '^Frame Rate' 5 >/dev/null || fail "no frames"
inventory_layout "$id"
focus_window "$id"

xdotool key Print
shot=$(wait_saved 1) || fail "Print printed no path"
[[ $shot =~ ^"$HOME"/Pictures/inventory-.*\.png$ ]] || fail "path '$shot' is not an inventory PNG in ~/Pictures"
[ "$(identify -format '%wx%h' "$shot")" = "${WIDTH}x${HEIGHT}" ] || fail "picture is not the view's ${WIDTH}x${HEIGHT}"
colours=$(convert "$shot" -crop "${VIEW_W}x${VIEW_H}+${VIEW_X}+${VIEW_Y}" -unique-colors -format '%w' info:)
[ "$colours" -gt 1 ] || fail "the item is missing from the picture"
pass "Print saves the inventory's view with item 0 ($colours colours)"

# Item -1 draws only the background, so the picture must equal the screen exactly.
click "$id" "$PREVIOUS_AT"
sleep 0.3
xdotool key Print
shot=$(wait_saved 2) || fail "Print printed no path after Previous"
convert "$shot" -crop "${VIEW_W}x${VIEW_H}+${VIEW_X}+${VIEW_Y}" +repage "$E2E_TMP/view.png"
same_as_screen "$E2E_TMP/view.png" $((X + VIEW_X)) $((Y + VIEW_Y)) || fail "the picture differs from the view on screen"
pass "the inventory's picture matches the view on screen"

click "$id" "$RETURN_AT"
wait_exit "$PROGRAM_PID" 5 || fail "inventory still running after Return To Game"
