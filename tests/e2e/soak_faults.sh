#!/usr/bin/env bash
# The soak test's own test: with a fault put in, scripts/soak.sh must fail, and for that fault's
# reason: a walk-through that leaks, a walk-through that stops drawing, and one window sampled
# for both programs.
# Usage: soak_faults.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: soak_faults.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/base_lib.sh"
unset VIVOVOZ_E2E_INNER

# fault, seconds, the verdict line that must appear.
cases=(
  "walkthrough-leak|90|FAIL: walkthrough memory grew by"
  "walkthrough-idle|32|FAIL: walkthrough idle: the same caption for"
  "same-window|12|FAIL: the two programs showed the same caption in"
)
for case in "${cases[@]}"; do
  IFS='|' read -r fault seconds expected <<<"$case"
  status=0
  SOAK_FAULT=$fault SOAK_SAMPLES="$E2E_TMP/$fault.tsv" "$root/scripts/soak.sh" "$seconds" "$build" \
    >"$E2E_TMP/$fault.out" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "soak with $fault: exit $status, not 1: $(cat "$E2E_TMP/$fault.out")"
  grep -qF "$expected" "$E2E_TMP/$fault.out" || fail "soak with $fault failed otherwise: $(cat "$E2E_TMP/$fault.out")"
  # Only the fault put in: the other program passes.
  other=inventory
  [ "$fault" != same-window ] || other=""
  if [ -n "$other" ] && grep -q "FAIL: $other" "$E2E_TMP/$fault.out"; then
    fail "soak with $fault failed the $other too: $(cat "$E2E_TMP/$fault.out")"
  fi
  pass "soak with $fault: $(grep -F "$expected" "$E2E_TMP/$fault.out")"
done
