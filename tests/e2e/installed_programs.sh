#!/usr/bin/env bash
# The installed programs start from their installed places: the walk-through from PREFIX/bin
# (it finds its courtyard relative to itself), the inventory through its launcher's Exec line
# (run in the launcher's Path, if any). Each window appears, shows frame rates in its caption,
# no error report appears, and the walk-through's window names its launcher and has its icon.
# Run by scripts/test-package.sh after installing the package.
# Usage: installed_programs.sh PREFIX
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
prefix=$1
cd "$E2E_TMP"

# desktop_key FILE KEY: the value of KEY in the launcher's [Desktop Entry].
desktop_key() { sed -n "s/^$2=//p" "$1" | head -n1; }

# frames_without_errors ID PID REPORT_TITLE NAME
frames_without_errors() {
  wait_window '^Frame Rate : [0-9.]+ per sec$' 10 >/dev/null || fail "$4: caption is '$(window_title "$1")'"
  ! xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1 || fail "$4: an error report is open"
  kill -0 "$2" 2>/dev/null || fail "$4 ended"
  pass "$4 runs: '$(window_title "$1")'"
}

launcher=$prefix/share/applications/vivovoz-walkthrough.desktop
[ "$(command -v "$(desktop_key "$launcher" Exec)")" = "$prefix/bin/walkthrough" ] || fail "walk-through launcher does not start $prefix/bin/walkthrough"
start_program "$prefix/bin/walkthrough"
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
frames_without_errors "$id" "$PROGRAM_PID" walkthrough "the installed walk-through"
# The window names its launcher and carries the installed icon.
[ "$(xprop -id "$id" -notype WM_CLASS)" = 'WM_CLASS = "vivovoz-walkthrough", "vivovoz-walkthrough"' ] ||
  fail "the installed walk-through's $(xprop -id "$id" WM_CLASS)"
icons=$(xprop -id "$id" _NET_WM_ICON)
grep -q 'Icon (48 x 48)' <<<"$icons" || fail "the installed walk-through has no 48x48 window icon"
# The courtyard is drawn: many colours, not just the background.
screenshot "$E2E_TMP/walk.png"
client_geometry "$id"
colours=$(convert "$E2E_TMP/walk.png" -crop "${WIDTH}x$((HEIGHT - 30))+$X+$((Y + 30))" -unique-colors -format '%w' info:)
[ "$colours" -gt 100 ] || fail "the walk-through shows $colours colours"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID" 5 || fail "walk-through did not end"

launcher=$prefix/share/applications/vivovoz-inventory.desktop
exec_line=$(desktop_key "$launcher" Exec) path=$(desktop_key "$launcher" Path)
for launcher in "$prefix"/share/applications/vivovoz-*.desktop; do
  icon=$(desktop_key "$launcher" Icon)
  [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "$launcher: no icon $icon"
done
(cd "${path:-$E2E_TMP}" && exec $exec_line) >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
PROGRAM_PID=$!
E2E_PIDS+=("$PROGRAM_PID")
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window from '$exec_line'"
frames_without_errors "$id" "$PROGRAM_PID" inventory "the installed inventory"
inventory_layout "$id"
[ "$(view_colours "$id")" -gt 1 ] || fail "the inventory's item is not drawn"
[[ $(description "$id") == *Ball* ]] || fail "the inventory's description is not loaded"
pass "the inventory shows item 0 and its description"
click "$id" "$RETURN_AT"
wait_exit "$PROGRAM_PID" 5 || fail "inventory still running after Return To Game"
