#!/usr/bin/env bash
# The inventory's keys: Enter and keypad Enter click the focused button (Previous has the focus
# at start), also before the window was ever activated (on a bare X server keys then go to the
# window under the pointer, which is never active), Tab moves on in the stored order, and Tab or Shift+Tab leave the description
# instead of typing into it, while the description stays editable.
# Usage: inventory_keys.sh INVENTORY CONTENT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
inventory=$1
inventory_content "$2" "$E2E_TMP/content"

cd "$E2E_TMP/content"
start_program "$inventory"
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
wait_window '^Frame Rate' 3 >/dev/null || fail "no frames drawn"
inventory_layout "$id"

# shows ITEM_DRAWN(yes|no) WHAT: the view shows an item, or only the background.
shows() {
  local colours
  sleep 0.3
  colours=$(view_colours "$id")
  if [ "$1" = yes ]; then [ "$colours" -gt 1 ] || fail "$2: the view is empty"
  else [ "$colours" = 1 ] || fail "$2: the view shows $colours colours, not only the background"; fi
  pass "$2"
}

shows yes "item 0 at start"
# Nothing activates the window here: with no window manager the keys reach it through the
# pointer, over the description panel.
xdotool mousemove --window "$id" 100 300
sleep 0.2
xdotool key Return
shows no "Enter on the focused Previous empties the view (item -1), before the window was activated"
focus_window "$id"
xdotool key Tab KP_Enter
shows yes "Tab then keypad Enter on Next shows item 0 again"

text=$(description "$id")  # leaves the focus in the description
xdotool key Tab Return
shows no "Tab leaves the description for Previous, which Enter clicks"
[ "$(description "$id")" = "$text" ] || fail "Tab typed into the description: '$(description "$id")'"
xdotool key ctrl+End q
[[ $(description "$id") == *q* ]] || fail "the description is not editable: '$(description "$id")'"
pass "Tab typed nothing; the description takes typed text"

xdotool key ctrl+Home shift+Tab Return
wait_exit "$PROGRAM_PID" 5 || fail "Shift+Tab from the description did not reach Return To Game"
pass "Shift+Tab leaves the description for Return To Game, which Enter clicks"
