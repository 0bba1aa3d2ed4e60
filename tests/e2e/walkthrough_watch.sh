#!/usr/bin/env bash
# `walkthrough --watch`: replacing a model of the drive changes the running view; a broken model
# is reported once, its old list stays, and the view goes on drawing.
# Usage: walkthrough_watch.sh WALKTHROUGH CONTENT_DRIVE_C
source "$(dirname "$0")/lib.sh"
walkthrough=$1 content=$2

cp -r "$content" "$E2E_TMP/drive_c"
gate=$E2E_TMP/drive_c/objects/models/gatemain.geo
VIVOVOZ_DRIVE_C="$E2E_TMP/drive_c" start_program "$walkthrough" --watch
id=$(wait_window '^(Form1|Frame Rate)' 10) || fail "no main window"
sleep 1
import -window "$id" "$E2E_TMP/start.png"

# The first gate's frame, in the middle of the start view, becomes one small triangle.
printf 'small\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2 \r\n' >"$gate.new"
mv "$gate.new" "$gate"
changed=
for ((i = 0; i < 10; i++)); do
  sleep 0.1
  import -window "$id" "$E2E_TMP/replaced.png"
  if ! pictures_equal "$E2E_TMP/start.png" "$E2E_TMP/replaced.png"; then
    changed=1
    break
  fi
done
[ -n "$changed" ] || fail "the view did not change within a second of replacing gatemain.geo"
pass "a replaced model shows in the running view"
sleep 0.3
import -window "$id" "$E2E_TMP/replaced.png"

printf 'broken\r\n2\r\n0 0 0\r\n1 0 0\r\n3 0 1 7 \r\n' >"$gate"
box=$(wait_window '^walkthrough$' 3) || fail "no error report for the broken model"
text=$(message_text "$box")
[ "$text" = $'Vertex index 7 is out of range (2 vertices)\nc:\\objects\\models\\gatemain.geo, line 5' ] ||
  fail "report reads '$text'"
pass "the broken model is reported with file and line"
xdotool key Return
sleep 0.3
# The same broken file saved again is not reported again.
printf 'broken\r\n2\r\n0 0 0\r\n1 0 0\r\n3 0 1 7 \r\n' >"$gate"
sleep 1.5
again=$(xdotool search --onlyvisible --name '^walkthrough$' 2>/dev/null || true)
[ -z "$again" ] || fail "the same error was reported again"
pass "reported once"
wait_window '^Frame Rate' 2 >/dev/null || fail "no frame-rate caption after the report"
focus_window "$id"
import -window "$id" "$E2E_TMP/after.png"
# Below the menu bar (the caption may show another rate): the same picture as before.
convert "$E2E_TMP/replaced.png" -crop +0+30 +repage "$E2E_TMP/replaced_view.png"
convert "$E2E_TMP/after.png" -crop +0+30 +repage "$E2E_TMP/after_view.png"
diff=$(differing_pixels "$E2E_TMP/replaced_view.png" "$E2E_TMP/after_view.png") || exit 1
[ "$diff" = 0 ] || fail "the view changed after the broken save ($diff pixels)"
# Frames go on: opening the gates shows.
for ((i = 0; i < 30; i++)); do xdotool key F1; done
sleep 0.5
import -window "$id" "$E2E_TMP/opened.png"
convert "$E2E_TMP/opened.png" -crop +0+30 +repage "$E2E_TMP/opened_view.png"
pictures_equal "$E2E_TMP/replaced_view.png" "$E2E_TMP/opened_view.png" && fail "the view no longer draws"
kill -0 "$PROGRAM_PID" || fail "the walk-through ended"
pass "the old list stays and the view keeps drawing"

# The path made a link, then a regular file again, then saved in place twice: each shows (the
# sequence once left the watch following the link's target, blind to the saves in place).
triangle() { printf 'tri\r\n3\r\n0 0 0\r\n%s 0 0\r\n0 %s 0\r\n3 0 1 2 \r\n' "$1" "$1"; }
triangle 2 >"$E2E_TMP/target.geo"
before=$E2E_TMP/after.png
step=0
for what in link regular in-place in-place-again; do
  step=$((step + 1))
  case "$what" in
    link) ln -s "$E2E_TMP/target.geo" "$gate.link" && mv -T "$gate.link" "$gate" ;;
    regular) triangle 3 >"$gate.new" && mv "$gate.new" "$gate" ;;
    in-place) triangle 4 >"$gate" ;;
    in-place-again) triangle 1.5 >"$gate" ;;
  esac
  changed=
  for ((i = 0; i < 20; i++)); do
    sleep 0.1
    import -window "$id" "$E2E_TMP/step$step.png"
    convert "$E2E_TMP/step$step.png" -crop +0+30 +repage "$E2E_TMP/step${step}_view.png"
    convert "$before" -crop +0+30 +repage "$E2E_TMP/before_view.png"
    if ! pictures_equal "$E2E_TMP/before_view.png" "$E2E_TMP/step${step}_view.png"; then changed=1; break; fi
  done
  [ -n "$changed" ] || fail "the view did not change within 2 s after the model was $what"
  sleep 0.3
  import -window "$id" "$E2E_TMP/step$step.png"
  before=$E2E_TMP/step$step.png
done
pass "a link, a regular file again and two saves in place: each shows"
