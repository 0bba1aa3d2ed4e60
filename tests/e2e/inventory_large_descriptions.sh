#!/usr/bin/env bash
# Descriptions of every awkward shape up to 1 MB open at once: for each crafted "Ball&Chain.rtf"
# (one long word, a million empty lines, many paragraph marks, many tabs, a megabyte of text)
# the inventory's window and its first frame appear, and its first frame-rate caption follows within a generous
# bound, the box shows the start of the text, and the peak memory stays within a small multiple
# of the file over the peak with the shipped-size description. Prints the times and the memory.
# Usage: inventory_large_descriptions.sh INVENTORY CONTENT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/inventory_lib.sh"
inventory=$1
inventory_content "$2" "$E2E_TMP/content"
cd "$E2E_TMP/content"

WINDOW_LIMIT_MS=2000   # the window (and its first frame) of a 300 KB one-word description within 2 s
CAPTION_LIMIT_MS=4000  # the first caption comes ten frames (half a second) after the first
MEMORY_FACTOR=64       # peak resident size over the small description's, per byte of file

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# open_description NAME: starts the inventory on the Ball&Chain.rtf in place and sets WINDOW_MS,
# FRAME_MS (the first frame seen), CAPTION_MS (from the start) and PEAK_KB (the resident peak once the caption shows and again a
# second later, while the rest of the text is laid out), then ends the program.
open_description() {
  local start id="" i
  start=$(now_ms)
  start_program "$inventory"
  for ((i = 0; i < 500; i++)); do
    id=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.01
  done
  [ -n "$id" ] || fail "$1: no window after 5 s"
  WINDOW_MS=$(($(now_ms) - start))
  # The first frame: the item in the view, more than the background colour (a screenshot takes
  # a few tens of milliseconds, so this is measured that coarsely).
  inventory_layout "$id"
  for ((i = 0; i < 100; i++)); do
    (($(view_colours "$id") > 1)) && break
    sleep 0.01
  done
  (($(view_colours "$id") > 1)) || fail "$1: no frame drawn"
  FRAME_MS=$(($(now_ms) - start))
  for ((i = 0; i < 1000; i++)); do
    [[ $(window_title "$id") == "Frame Rate"* ]] && break
    sleep 0.01
  done
  [[ $(window_title "$id") == "Frame Rate"* ]] || fail "$1: no frame-rate caption after 10 s"
  CAPTION_MS=$(($(now_ms) - start))
  sleep 1
  [[ $(window_title "$id") == "Frame Rate"* ]] || fail "$1: frames stopped"
  PEAK_KB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$PROGRAM_PID/status")
  DESCRIPTION_ID=$id
}

close_program() {
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
}

open_description "small"
close_program
base_kb=$PEAK_KB
pass "small description: window $WINDOW_MS ms, first frame $FRAME_MS ms, caption $CAPTION_MS ms, peak $((base_kb / 1024)) MiB"

repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }  # repeat CHAR COUNT

craft() {  # craft CASE: writes that case's Ball&Chain.rtf and sets FIRST, text the box starts with
  case $1 in
    "one word of 300 KB") { printf '{\\rtf1 '; repeat a 300000; printf '}'; } ;;
    "one word of 1 MB") { printf '{\\rtf1 '; repeat b 1000000; printf '}'; } ;;
    "a million empty lines") repeat '\n' 1000000 ;;
    "250,000 paragraph marks") { printf '{\\rtf1 '; repeat '#' 250000 | sed 's/#/\\par/g'; printf '}'; } ;;
    "a million tabs") { printf '{\\rtf1 x'; repeat '\t' 1000000; printf '}'; } ;;
    "1 MB of text in one paragraph")
      { printf '{\\rtf1 '; repeat '#' 25000 | sed 's/#/Plain words in a long paragraph of text. /g'; printf '}'; } ;;
  esac >"Ball&Chain.rtf"
}

cases=("one word of 300 KB" "one word of 1 MB" "a million empty lines" "250,000 paragraph marks" "a million tabs"
       "1 MB of text in one paragraph")
starts=("aaaa" "bbbb" "" "" "x" "Plain words")
for i in "${!cases[@]}"; do
  name=${cases[$i]}
  craft "$name"
  size=$(stat -c %s "Ball&Chain.rtf")
  open_description "$name"
  text=$(description "$DESCRIPTION_ID")
  close_program
  grown_kb=$((PEAK_KB - base_kb))
  echo "  $name ($size bytes): window $WINDOW_MS ms, first frame $FRAME_MS ms, caption $CAPTION_MS ms, peak $((PEAK_KB / 1024)) MiB" \
       "(+$((grown_kb / 1024)) MiB, $((grown_kb * 1024 / size)) bytes a byte of file)"
  ((WINDOW_MS <= WINDOW_LIMIT_MS)) || fail "$name: window after $WINDOW_MS ms"
  ((FRAME_MS <= WINDOW_LIMIT_MS)) || fail "$name: first frame after $FRAME_MS ms"
  ((CAPTION_MS <= CAPTION_LIMIT_MS)) || fail "$name: first caption after $CAPTION_MS ms"
  ((grown_kb * 1024 <= MEMORY_FACTOR * size)) || fail "$name: peak grew by $((grown_kb / 1024)) MiB"
  [[ $text == "${starts[$i]}"* ]] || fail "$name: the box reads '${text:0:40}...'"
  pass "$name"
done
