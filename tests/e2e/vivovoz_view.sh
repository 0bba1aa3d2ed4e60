#!/usr/bin/env bash
# `vivovoz view`: opens a .geo, a .raw and an .obj model framed in its window; follows a model
# replaced in place and by rename within a second; a broken save keeps the picture and shows the
# loader's message, the next good save clears it; dragging turns the view, Home brings back the
# first one.
# Usage: vivovoz_view.sh VIVOVOZ SHARE_DIR
source "$(dirname "$0")/lib.sh"
vivovoz=$1 share=$2
models=$share/drive_c/objects/models
mkdir "$E2E_TMP/work"
cd "$E2E_TMP/work"

# shot ID FILE: the view of window ID (its status bar cut off).
shot() {
  import -window "$1" "$2.full.png"
  convert "$2.full.png" -gravity south -chop 0x40 +repage "$2"
  convert "$2.full.png" -gravity south -crop 0x30+0+0 +repage "$2.status.png"
}
same() { pictures_equal "$1" "$2"; }
# wait_change ID BEFORE AFTER: succeeds when the view differs from BEFORE within a second.
wait_change() {
  local i
  for ((i = 0; i < 10; i++)); do
    shot "$1" "$3"
    same "$2" "$3" || return 0
    sleep 0.1
  done
  return 1
}
# wait_status ID STATUS_PNG AFTER: succeeds when the status bar equals STATUS_PNG within a second.
wait_status() {
  local i
  for ((i = 0; i < 10; i++)); do
    shot "$1" "$3"
    same "$2" "$3.status.png" && return 0
    sleep 0.1
  done
  return 1
}
# framed PNG: succeeds when the model covers a good part of the view and is cut by no edge.
framed() {
  local w h x y vw vh
  read -r vw vh < <(identify -format '%w %h' "$1")
  read -r w h x y < <(convert "$1" -bordercolor 'rgb(77,77,89)' -border 1 -fuzz 3% -trim -format '%w %h %X %Y' info:)
  [ $((w > vw * 3 / 10 || h > vh * 3 / 10)) = 1 ] || { echo "model is ${w}x${h} in ${vw}x${vh}"; return 1; }
  [ "$x" -gt 1 ] && [ "$y" -gt 1 ] && [ $((x + w)) -lt $((vw + 1)) ] && [ $((y + h)) -lt $((vh + 1)) ] ||
    { echo "model at ${w}x${h}+${x}+${y} touches an edge of ${vw}x${vh}"; return 1; }
}

# --- the three formats open framed, with counts in the caption ---
cp "$share/inventory/candle.raw" candle.raw
cat >pyramid.obj <<'OBJ'
v 0 0 0
v 4 0 0
v 4 0 4
v 0 0 4
v 2 3 2
f 1 2 3 4
f 1 5 2
f 2 5 3
f 3 5 4
f 4 5 1
OBJ
for file in candle.raw pyramid.obj; do
  start_program "$vivovoz" view "$file"
  id=$(wait_window "^${file//./\\.} \\([0-9]+ vertices, [0-9]+ faces\\) - vivovoz view$" 20) ||
    fail "no window for $file: $(cat "$E2E_TMP/stderr")"
  sleep 0.5
  shot "$id" "$file.png"
  why=$(framed "$file.png") || fail "$file is not framed: $why"
  pass "$file opens framed: $(window_title "$id")"
  kill "$PROGRAM_PID"
  wait_exit "$PROGRAM_PID" 5 || fail "the viewer of $file did not end"
done

# A file that is not there yet: the message over an empty view, then the model once it is saved.
start_program "$vivovoz" view later.geo
id=$(wait_window '^later\.geo - vivovoz view$' 20) || fail "no window for a missing file: $(cat "$E2E_TMP/stderr")"
sleep 0.5
grep -qx 'later.geo: File not found' "$E2E_TMP/stderr" || fail "no message for a missing file: $(cat "$E2E_TMP/stderr")"
cp "$models/gatemain.geo" later.geo.new
mv later.geo.new later.geo
wait_window '^later\.geo \(137 vertices, [0-9]+ faces\) - vivovoz view$' 1 >/dev/null ||
  fail "the model saved later was not loaded within a second: $(window_title "$id")"
pass "a missing file shows its message, then the model once it is saved"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID" 5 || fail "the viewer of later.geo did not end"

cp "$models/gatemain.geo" model.geo
start_program "$vivovoz" view model.geo
id=$(wait_window '^model\.geo \(137 vertices, [0-9]+ faces\) - vivovoz view$' 20) || fail "no window for model.geo"
sleep 0.5
shot "$id" first.png
why=$(framed first.png) || fail "model.geo is not framed: $why"
pass "model.geo opens framed: $(window_title "$id")"

# --- replaced in place, then by writing a new file and renaming it over the old one ---
cat "$models/gateleft.geo" >model.geo
wait_change "$id" first.png in_place.png || fail "no new picture within a second of an in-place save"
pass "in-place save shown within a second"
cp "$models/gaterigh.geo" model.geo.new
mv model.geo.new model.geo
wait_change "$id" in_place.png renamed.png || fail "no new picture within a second of a save by rename"
pass "save by rename shown within a second"
sleep 0.3
shot "$id" renamed.png
# The file the rename put in place is followed as well.
cat "$models/gate2mai.geo" >model.geo
wait_change "$id" renamed.png good.png || fail "no new picture within a second of an in-place save after a rename"
pass "in-place save after a rename shown within a second"
sleep 0.3
shot "$id" good.png

# --- a broken save keeps the picture and shows the message; the next good save clears it ---
printf 'broken\r\n2\r\n0 0 0\r\n1 0 0\r\n3 0 1 7 \r\n' >model.geo.new
mv model.geo.new model.geo
for ((i = 0; i < 10; i++)); do
  grep -q 'model.geo:5: Vertex index 7 is out of range (2 vertices)' "$E2E_TMP/stderr" && break
  sleep 0.1
done
grep -qx 'model.geo:5: Vertex index 7 is out of range (2 vertices)' "$E2E_TMP/stderr" ||
  fail "no message on standard error: $(cat "$E2E_TMP/stderr")"
sleep 0.3
shot "$id" broken.png
same good.png broken.png || fail "the picture changed on a broken save"
same good.png.status.png broken.png.status.png && fail "the status bar shows no message"
# Another error shows another message: the status bar carries the loader's text.
printf 'broken\r\nmany\r\n' >model.geo.new
mv model.geo.new model.geo
for ((i = 0; i < 10; i++)); do
  grep -q 'model.geo:2: Invalid numeric input' "$E2E_TMP/stderr" && break
  sleep 0.1
done
sleep 0.3
shot "$id" broken2.png
same good.png broken2.png || fail "the picture changed on a second broken save"
same broken.png.status.png broken2.png.status.png && fail "the status bar shows the same for two different errors"
pass "broken save: picture kept, message shown"
# The first model again: the camera stayed, so the first picture comes back.
cp "$models/gatemain.geo" model.geo.new
mv model.geo.new model.geo
wait_status "$id" good.png.status.png fixed.png || fail "the message stays after a good save"
kill -0 "$PROGRAM_PID" || fail "the viewer ended"
sleep 0.3
shot "$id" fixed.png
same first.png fixed.png || fail "the first model saved again does not look as at first"
pass "good save clears the message and shows the model from where the camera stood"

# --- dragging turns the view; Home frames it as at first ---
eval "$(xdotool getwindowgeometry --shell "$id")"
focus_window "$id"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) mousedown 1 mousemove_relative --sync 40 0 \
  mousemove_relative --sync 40 10 mouseup 1
wait_change "$id" fixed.png dragged.png || fail "dragging did not change the view"
pass "drag turns the view"
xdotool key Home
sleep 0.5
shot "$id" home.png
same first.png home.png || fail "Home did not bring back the first view"
pass "Home frames the model as at first"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID" 5 || fail "the viewer of model.geo did not end"

# --- the texture is followed too ---
cp "$share/drive_c/objects/textures/brick.bmp" brick.bmp
start_program "$vivovoz" view --texture brick.bmp model.geo
id=$(wait_window '^model\.geo \(137 vertices, [0-9]+ faces\) - vivovoz view$' 20) || fail "no window with a texture"
sleep 0.5
shot "$id" textured.png
convert brick.bmp -negate BMP3:brick.bmp.new
mv brick.bmp.new brick.bmp
wait_change "$id" textured.png retextured.png || fail "no new picture within a second of saving the texture"
pass "a saved texture shows within a second"
