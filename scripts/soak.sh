#!/usr/bin/env bash
# Soak test: runs the walk-through at "Highest" detail and the inventory side by side on an
# Xvfb display for SECONDS, driving them all the time (walking, turning and gate keys; Next and
# Previous through every item), and samples once a second the resident memory (VmRSS) and the
# frame-rate caption of each, each window found by its program's process. Fails when either
# program's memory grows by more than 2 MiB after the first 30 s, when the mean of 10 frame-rate
# captions in a row falls below 15 per second, or when a window is idle: its caption unchanged
# for 20 samples in a row, or the two programs' captions the same in half the samples or more.
# Usage: scripts/soak.sh SECONDS [BUILD_DIR]     (default build/; samples go to BUILD_DIR/soak.tsv,
# or to SOAK_SAMPLES)
# SOAK_FAULT puts in a fault, for the soak's own test: "walkthrough-leak" (the walk-through leaks
# 256 KiB a second, through a preloaded library), "walkthrough-idle" (the walk-through is stopped
# after 5 s) or "same-window" (the inventory's window sampled for both programs); see
# tests/e2e/soak_faults.sh.
set -euo pipefail
seconds=${1:?usage: scripts/soak.sh SECONDS [BUILD_DIR]}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${2:-$root/build}" && pwd)
if [ -z "${VIVOVOZ_E2E_INNER:-}" ]; then
  # One display wide enough for both windows side by side.
  export VIVOVOZ_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1400x900x24" bash "$0" "$seconds" "$build"
fi
source "$root/tests/e2e/lib.sh"
source "$root/tests/e2e/inventory_lib.sh"

# The inventory's pages repeat every 14 s and the walking keys every 4 s, so a window of 28 samples
# holds whole cycles of both. Measured over 300 s, resident memory swings by up to 2 MiB within a
# cycle and settles after 60-120 s, with single steps of up to 1 MiB;
# a leak of 32 KiB per page turn, put in to try it, grew by 2.5 MiB between the two windows of a
# 120 s run and failed it, where the clean run grew by 0.1 MiB.
warmup=30 window=28 max_growth_kib=2048 min_rate=15
# The frame rate is judged by its mean over 10 captions in a row: with the walk-through driven at
# "Highest", a single caption read 12.5 while the host was loaded by other work (load 15 on 15
# cores) and 19-21 before and after it.
rate_window=10
# A live window's caption reports the rate of its last 5 or 10 frames to the millisecond; it stays
# the same from one second to the next only by chance, never for long.
max_same_run=20
samples=${SOAK_SAMPLES:-$build/soak.tsv}
fault=${SOAK_FAULT:-}
case "$fault" in
  "" | walkthrough-leak | walkthrough-idle | same-window) ;;
  *) fail "unknown fault '$fault' (SOAK_FAULT)" ;;
esac

# window_of_process PID REGEX SECONDS: prints the id of the visible window of that process whose
# title matches (found by the process, so another program's window with a like title is never
# taken for it).
window_of_process() {
  local pid=$1 regex=$2 limit=$3 i id
  for ((i = 0; i < limit * 10; i++)); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      if [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $regex ]]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

# The inventory at its stored place (left); the walk-through moved to its right.
(cd "$build/share/vivovoz/inventory" && exec "$build/bin/inventory") >"$E2E_TMP/inventory.out" 2>&1 &
inventory_pid=$!
E2E_PIDS+=("$inventory_pid")
inventory_id=$(window_of_process "$inventory_pid" "^(Orvane's New Game|Frame Rate)" 30) || fail "no inventory window"
sleep 0.5
inventory_layout "$inventory_id"
walkthrough_env=()
[ "$fault" != walkthrough-leak ] || walkthrough_env=("LD_PRELOAD=$build/lib/libsoak_leak.so")
env "${walkthrough_env[@]}" "$build/bin/walkthrough" >"$E2E_TMP/walkthrough.out" 2>&1 &
walkthrough_pid=$!
E2E_PIDS+=("$walkthrough_pid")
walkthrough_id=$(window_of_process "$walkthrough_pid" '^(Form1|Frame Rate)' 30) || fail "no walk-through window"
[ "$walkthrough_id" != "$inventory_id" ] || fail "both programs' windows are $walkthrough_id"
xdotool windowmove --sync "$walkthrough_id" 720 63 2>/dev/null || xdotool windowmove "$walkthrough_id" 720 63
sleep 1

# Highest, from the Detail menu with the mouse.
client_geometry "$walkthrough_id"
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
sleep 0.4
xdotool mousemove $((X + 40)) $((Y + 34)) click 1
sleep 0.5

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Walking keys, a different group each second, so the walker stays near the courtyard: forward
# and back, turning, opening and closing the gates, eye up and down.
walk_keys=("Up Up Up Left" "Down Down Down Left" "F1 F1 F1 F1 Right" "F2 F2 F2 F2 F3 F4")
# Next from item 0 to 6 (6 shows only the background), Previous down to -1, Next back to 0.
pages=(Next Next Next Next Next Next Previous Previous Previous Previous Previous Previous Previous Next)

# The window whose caption is sampled as the walk-through's: its own, unless the fault asks for
# the inventory's. A stopped walk-through is let go on exit, so that it can end.
sampled_walkthrough_id=$walkthrough_id
[ "$fault" != same-window ] || sampled_walkthrough_id=$inventory_id
if [ "$fault" = walkthrough-idle ]; then
  eval "$(trap -p EXIT | sed "s/^trap -- '/trap -- 'kill -CONT $walkthrough_pid 2>\/dev\/null || true; /")"
fi

printf 'second\twalkthrough_kib\tinventory_kib\twalkthrough_caption\tinventory_caption\n' >"$samples"
start=$(date +%s)
for ((t = 1; t <= seconds; t++)); do
  focus_window "$walkthrough_id"
  xdotool key --delay 40 ${walk_keys[t % ${#walk_keys[@]}]}
  page=${pages[t % ${#pages[@]}]}
  if [ "$page" = Next ]; then click "$inventory_id" "$NEXT_AT"; else click "$inventory_id" "$PREVIOUS_AT"; fi
  ((t != 5)) || [ "$fault" != walkthrough-idle ] || kill -STOP "$walkthrough_pid"
  # Sample on the second.
  while (($(date +%s) - start < t)); do sleep 0.05; done
  kill -0 "$walkthrough_pid" 2>/dev/null || fail "the walk-through ended at $t s"
  kill -0 "$inventory_pid" 2>/dev/null || fail "the inventory ended at $t s"
  printf '%s\t%s\t%s\t%s\t%s\n' "$t" "$(rss_kib "$walkthrough_pid")" "$(rss_kib "$inventory_pid")" \
    "$(window_title "$sampled_walkthrough_id")" "$(window_title "$inventory_id")" >>"$samples"
done

# The verdict, from the samples. Memory growth: the median of the last `window` samples against
# the median of the `window` samples after the warm-up, so the swing within a cycle does not count
# as growth but a steady leak does.
report=$(awk -F'\t' -v warmup="$warmup" -v window="$window" -v max_growth="$max_growth_kib" -v min_rate="$min_rate" -v max_same_run="$max_same_run" -v rate_window="$rate_window" '
  function rate(caption) { return caption ~ /^Frame Rate : [0-9.]+ per sec$/ ? substr(caption, 14) + 0 : -1 }
  function median(values, count,    i, j, v, sorted) {
    for (i = 1; i <= count; i++) {
      v = values[i]
      for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
      sorted[j + 1] = v
    }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
  }
  NR == 1 { next }
  {
    rows++
    if ($4 == $5) same++
    for (p = 1; p <= 2; p++) {
      if (rows > 1 && $(p + 3) == previous[p]) run[p]++; else run[p] = 1
      if (run[p] > longest[p]) longest[p] = run[p]
      previous[p] = $(p + 3)
    }
    for (p = 1; p <= 2; p++) {
      kib[p, rows] = $(p + 1); r = rate($(p + 3))
      if ($1 > warmup && $1 <= warmup + window) { nb[p]++; base[p, nb[p]] = $(p + 1) }
      if (r >= 0) {
        n[p]++; sum[p] += r; if (!(p in low) || r < low[p]) { low[p] = r; low_at[p] = $1 }
        recent[p, n[p] % rate_window] = r
        if (n[p] >= rate_window) {
          mean = 0; for (i = 0; i < rate_window; i++) mean += recent[p, i]; mean /= rate_window
          if (!(p in low_mean) || mean < low_mean[p]) { low_mean[p] = mean; low_mean_at[p] = $1 }
        }
      }
    }
  }
  END {
    name[1] = "walkthrough"; name[2] = "inventory"; failed = 0
    for (p = 1; p <= 2; p++) {
      min_kib = max_kib = kib[p, 1]
      for (i = 1; i <= rows; i++) { if (kib[p, i] < min_kib) min_kib = kib[p, i]; if (kib[p, i] > max_kib) max_kib = kib[p, i] }
      printf "%s: VmRSS min %d KiB, max %d KiB; captions %d, rate min %s (at %d s) mean %.2f\n",
        name[p], min_kib, max_kib, n[p], low[p], low_at[p], n[p] ? sum[p] / n[p] : 0
      printf "%s: longest run of one caption %d samples\n", name[p], longest[p]
      if (longest[p] > max_same_run) { printf "FAIL: %s idle: the same caption for %d samples in a row\n", name[p], longest[p]; failed = 1 }
      if (n[p] == 0) { printf "FAIL: %s showed no frame-rate caption\n", name[p]; failed = 1 }
      else if (p in low_mean) {
        printf "%s: lowest mean rate over %d captions %.2f (ending at %d s)\n", name[p], rate_window, low_mean[p], low_mean_at[p]
        if (low_mean[p] < min_rate) { printf "FAIL: %s frame rate fell to %.2f per second over %d captions\n", name[p], low_mean[p], rate_window; failed = 1 }
      }
      if (rows < warmup + 2 * window) continue
      for (i = 1; i <= window; i++) tail[i] = kib[p, rows - window + i]
      for (i = 1; i <= nb[p]; i++) around[i] = base[p, i]
      before = median(around, nb[p]); after = median(tail, window)
      printf "%s: VmRSS median %d KiB over %d-%d s, %d KiB over the last %d s (growth %+d KiB)\n", name[p], before, warmup, warmup + window, after, window, after - before
      if (after - before > max_growth) { printf "FAIL: %s memory grew by %d KiB after %d s\n", name[p], after - before, warmup; failed = 1 }
    }
    printf "captions the same in both programs: %d of %d samples\n", same, rows
    if (same * 2 >= rows) { printf "FAIL: the two programs showed the same caption in %d of %d samples\n", same, rows; failed = 1 }
    exit failed
  }' "$samples") && verdict=0 || verdict=$?
echo "$report"
echo "samples: $samples"
[ "$verdict" = 0 ] || exit 1
((seconds >= warmup + 2 * window)) || echo "note: memory growth is judged from $((warmup + 2 * window)) s on; $seconds s is too short"
pass "soak for $seconds s"
