#!/usr/bin/env bash
# Every window names its launcher and shows the launcher's icon, as docks and task bars match
# them: WM_CLASS is "<launcher>", "<launcher>" and equals the launcher's StartupWMClass, and
# _NET_WM_ICON holds the launcher's icon as drawn by the build (the 48x48 one compared pixel by
# pixel). Windows: the walk-through, its test dialog and its close message, the inventory, and
# `vivovoz view`.
# Usage: window_identity.sh WALKTHROUGH INVENTORY INVENTORY_CONTENT VIVOVOZ SHARE_DIR LAUNCHER_DIR
#        ICON_DIR X_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
walkthrough=$1 inventory=$2 inventory_content=$3 vivovoz=$4 share=$5 launchers=$6 icons=$7 close_window=$8

# icon_pixels ID SIZE: the SIZE x SIZE icon of _NET_WM_ICON, one "r g b" line a pixel.
icon_pixels() {
  xprop -id "$1" -notype 32c _NET_WM_ICON | tr -d ',' | awk -v want="$2" '
    { for (i = 3; i <= NF; i++) v[n++] = $i }
    END {
      for (at = 0; at + 2 <= n; at += 2 + v[at] * v[at + 1]) {
        if (v[at] != want || v[at + 1] != want) continue
        for (p = 0; p < want * want; p++) {
          c = v[at + 2 + p]
          printf "%d %d %d\n", int(c / 65536) % 256, int(c / 256) % 256, c % 256
        }
        exit
      }
    }'
}

# png_pixels FILE: one "r g b" line a pixel, row by row.
png_pixels() {
  convert "$1" -depth 8 txt:- | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# check_window ID LAUNCHER WHAT: WM_CLASS, StartupWMClass and the icon of window ID.
check_window() {
  local id=$1 launcher=$2 what=$3 wm_class startup
  wm_class=$(xprop -id "$id" -notype WM_CLASS | sed 's/^WM_CLASS = //')
  [ "$wm_class" = "\"$launcher\", \"$launcher\"" ] || fail "$what: WM_CLASS is $wm_class, not \"$launcher\", \"$launcher\""
  startup=$(sed -n 's/^StartupWMClass=//p' "$launchers/$launcher.desktop")
  [ "$startup" = "$launcher" ] || fail "$launcher.desktop: StartupWMClass is '$startup'"
  icon_pixels "$id" 48 >"$E2E_TMP/icon.txt"
  [ -s "$E2E_TMP/icon.txt" ] || fail "$what: no 48x48 icon in _NET_WM_ICON ($(xprop -id "$id" _NET_WM_ICON | head -c 80))"
  png_pixels "$icons/48x48/apps/$launcher.png" >"$E2E_TMP/png.txt"
  cmp -s "$E2E_TMP/icon.txt" "$E2E_TMP/png.txt" || fail "$what: its 48x48 icon is not $launcher.png"
  pass "$what: WM_CLASS $wm_class, the launcher's icon"
}

start_program "$walkthrough"
walk_pid=$PROGRAM_PID
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no walk-through window"
check_window "$id" vivovoz-walkthrough "the walk-through"
client_geometry "$id"
xdotool mousemove $((X + 70)) $((Y + 10)) click 1
dialog=$(wait_window '^Form2$' 5) || fail "Test did not open the dialog"
check_window "$dialog" vivovoz-walkthrough "the test dialog"
"$close_window" "$id"
box=$(wait_window '^walkthrough$' 5) || fail "no message on close"
check_window "$box" vivovoz-walkthrough "the close message"
focus_window "$box"
xdotool key Return
wait_exit "$walk_pid" 5 || fail "the walk-through did not end"

(cd "$inventory_content" && exec "$inventory") >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
inventory_pid=$!
E2E_PIDS+=("$inventory_pid")
id=$(wait_window "^(Orvane's New Game|Frame Rate)" 10) || fail "no inventory window"
check_window "$id" vivovoz-inventory "the inventory"
kill "$inventory_pid"

start_program "$vivovoz" view "$share/drive_c/objects/models/gatemain.geo"
id=$(wait_window 'gatemain\.geo.* - vivovoz view$' 20) || fail "no viewer window: $(cat "$E2E_TMP/stderr")"
check_window "$id" vivovoz-view "vivovoz view"
