#!/usr/bin/env bash
# The balance program stopped as a person stops it: balance_test.sh BALANCE
set -euo pipefail
balance=$1
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL -- -"$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The processes that PID started and has not yet reaped.
children() {
    grep -l "^PPid:[[:space:]]*$1\$" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true
}

# Lets a moment pass while PID plays on, and fails if it has ended.
running() {
    kill -0 "$1" 2>/dev/null || fail "SIG$signal: the program ended before its runs were under way: $(cat "$case/err")"
    sleep 0.05
}

# An interrupt, a termination or a hang-up, sent to the program alone or to its whole group as a terminal sends them,
# stops the runs under way and leaves no process and no folder behind. The tables that came out are kept, and the
# program says that it was interrupted.
# With job control the program leads a group of its own, and hears an interrupt as it does when started from a terminal.
set -m
cases=0
while read -r signal whom; do
    # Every case in a new folder, so that nothing a case waits for is left from another.
    case=$folder/$((++cases))
    mkdir -p "$case/tmp"
    TMPDIR="$case/tmp" "$balance" --seeds 2 --jobs 4 --rows 1 finale casual </dev/null >"$case/out" 2>"$case/err" &
    pid=$! runs=
    # The campaign's two runs are under way once the finale's row is out and the program has two children. Each is
    # held still as soon as it is seen, so that none can end before the signal: the program must end them.
    until grep -q '^| 1 |' "$case/out"; do
        running "$pid"
    done
    until [[ $(wc -w <<<"$runs") == 2 ]]; do
        running "$pid"
        runs=$(children "$pid")
        # shellcheck disable=SC2086
        [[ -z $runs ]] || kill -STOP $runs 2>/dev/null || true
    done
    if [[ $whom == group ]]; then
        # From a terminal, the runs hear the signal too.
        kill -"$signal" -- -"$pid"
        # shellcheck disable=SC2086
        kill -CONT $runs
    else
        kill -"$signal" "$pid"
    fi
    status=0
    wait "$pid" || status=$?
    number=$(kill -l "$signal")
    [[ $status == $((128 + number)) ]] || fail "SIG$signal to the $whom ended the program with $status: $(cat "$case/err")"
    [[ $(cat "$case/err") == "Interrupted by signal $number ("*"): the rows printed are those whose runs all ended." ]] ||
        fail "SIG$signal to the $whom was reported as: $(cat "$case/err")"
    if ! grep -q '^| 1 |' "$case/out" || [[ $(tail -n 2 "$case/out") != "### casual" ]]; then
        fail "SIG$signal to the $whom printed: $(cat "$case/out")"
    fi
    [[ -z $(ls -A "$case/tmp") ]] || fail "SIG$signal to the $whom left $(ls "$case/tmp")"
    ! kill -0 -- -"$pid" 2>/dev/null || fail "SIG$signal to the $whom left runs playing"
    pid=
done <<'CASES'
INT   parent
TERM  parent
HUP   parent
INT   group
HUP   group
CASES
