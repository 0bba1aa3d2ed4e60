#!/usr/bin/env bash
# `vivovoz view` at twice the scale (QT_SCALE_FACTOR=2) shows the picture it shows at 1x at
# twice the size: the model framed at the same place and of the same size in window pixels, the
# view filled; Print saves that picture at the view's full resolution.
# Usage: vivovoz_view_scale.sh VIVOVOZ SHARE_DIR
E2E_SCREEN=1600x1200x24  # room for the 2x window
source "$(dirname "$0")/lib.sh"
vivovoz=$1 share=$2
mkdir "$E2E_TMP/work"
cd "$E2E_TMP/work"
cp "$share/drive_c/objects/models/gatemain.geo" model.geo
export HOME="$E2E_TMP/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config"
echo 'XDG_PICTURES_DIR="$HOME/shots"' >"$HOME/.config/user-dirs.dirs"

# model_box PNG: prints "W H X Y", the box around what is not background.
model_box() {
  convert "$1" -bordercolor 'rgb(77,77,89)' -border 1 -fuzz 3% -trim -format '%w %h %X %Y\n' info:
}

# view_at SCALE NAME: opens the viewer at SCALE; NAME.print.png is what Print saved, NAME.png the
# view on screen (the top left of the client area, of the saved picture's size).
view_at() {
  local id saved i
  QT_SCALE_FACTOR=$1 start_program "$vivovoz" view model.geo
  id=$(wait_window '^model\.geo \(137 vertices, [0-9]+ faces\) - vivovoz view$' 20) ||
    fail "no viewer window at scale $1: $(cat "$E2E_TMP/stderr")"
  sleep 1
  focus_window "$id"
  xdotool key Print
  for ((i = 0; i < 50; i++)); do
    saved=$(head -n1 "$E2E_TMP/stdout")
    [ -n "$saved" ] && [ -s "$saved" ] && break
    sleep 0.1
  done
  [ -n "$saved" ] || fail "Print saved nothing at scale $1: $(cat "$E2E_TMP/stderr")"
  sleep 0.2
  mv "$saved" "$2.print.png"
  import -window "$id" "$2.window.png"
  convert "$2.window.png" -crop "$(identify -format '%wx%h' "$2.print.png")+0+0" +repage "$2.png"
  kill "$PROGRAM_PID"
  wait_exit "$PROGRAM_PID" 5 || fail "the viewer at scale $1 did not end"
}

view_at 1 one
view_at 2 two

read -r w1 h1 < <(identify -format '%w %h\n' one.print.png)
read -r w2 h2 < <(identify -format '%w %h\n' two.print.png)
[ "$w2" = $((2 * w1)) ] && [ "$h2" = $((2 * h1)) ] || fail "the view is ${w2}x${h2} at 2x, ${w1}x${h1} at 1x"
pass "the view at 2x has twice the pixels across and down (${w1}x${h1}, ${w2}x${h2})"

pictures_equal two.print.png two.png || fail "at 2x Print saved another picture than the screen shows"
pictures_equal one.print.png one.png || fail "at 1x Print saved another picture than the screen shows"
pass "Print saves what the view shows at both scales"

# The same model box, doubled, within a pixel or two of rasterisation.
read -r bw1 bh1 bx1 by1 < <(model_box one.png)
read -r bw2 bh2 bx2 by2 < <(model_box two.png)
for pair in "$bw1 $bw2" "$bh1 $bh2" "$bx1 $bx2" "$by1 $by2"; do
  set -- $pair
  d=$((2 * $1 - $2))
  [ "${d#-}" -le 3 ] || fail "model at ${bw2}x${bh2}${bx2}${by2} at 2x, ${bw1}x${bh1}${bx1}${by1} at 1x"
done
pass "the model is framed alike: ${bw1}x${bh1}${bx1}${by1} at 1x, ${bw2}x${bh2}${bx2}${by2} at 2x"

# The 2x picture brought down to 1x is the 1x picture but for the edges of the model.
convert two.png -scale 50% two-at-1x.png
rmse=$(compare -metric RMSE two-at-1x.png one.png null: 2>&1 | sed -E 's/.*\((.*)\)/\1/') || true
awk -v e="$rmse" 'BEGIN { exit !(e + 0 == e && e < 0.03) }' || fail "the 2x picture at 1x differs from the 1x one: RMSE $rmse"
pass "the 2x picture brought to 1x matches the 1x picture (RMSE $rmse)"
