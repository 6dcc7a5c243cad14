#!/usr/bin/env bash
# The survey as a person runs it: survey_test.sh SURVEY unknown_option|interrupt
set -euo pipefail
survey=$1
folder=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A misspelt option would otherwise run the whole survey; the filter, which matches nothing, keeps that short.
unknown_option() {
    local output
    output=$("$survey" --benchmark_filter=^None$ --benchmark_filte=Level 2>&1) && fail "a misspelt option was accepted"
    [[ $output == *"--benchmark_filte=Level"* ]] || fail "the refusal said: $output"
}

# Waits until the case's own survey has written PATTERN, or has ended: seen PATTERN
seen() {
    for _ in {1..600}; do
        grep -qs -- "$1" "$run/out.txt" "$run/err.txt" && return
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
}

# A signal stops the benchmark in hand, be it a load, a level or frames, skips those after it and leaves no game
# behind, whether it comes once the first load is measured or before any window has opened.
interrupt() {
    # With job control a background program hears an interrupt, as it does when started from a terminal.
    set -m
    # Its window, drawn offscreen here, lets SDL take the signals as a shown one does, unless SDL is told not to. The
    # survey must hear them without SDL too, as before its first window.
    unset SDL_NO_SIGNAL_HANDLERS
    local signal filter after unmeasured sdl cases=0
    while read -r signal filter after unmeasured sdl; do
        # A folder of its own, made before the survey starts, so that nothing that an earlier case wrote is waited on.
        local run=$folder/$((++cases))
        mkdir -p "$run/tmp"
        env ${sdl:+SDL_NO_SIGNAL_HANDLERS=1} TMPDIR="$run/tmp" "$survey" "--benchmark_filter=$filter" \
            </dev/null >"$run/out.txt" 2>"$run/err.txt" &
        local pid=$! status=0
        seen "$after"
        kill -"$signal" $pid 2>/dev/null || true
        # The first benchmark that reads interrupted has closed its game, and none after it may start one: taking the
        # temporary folder away there makes one that does fail.
        seen "ERROR OCCURRED: 'interrupted'"
        local open=
        rmdir "$run/tmp" 2>/dev/null || open=$(ls "$run/tmp")
        wait $pid || status=$?
        [[ $status == 1 ]] || fail "SIG$signal ended the survey with status $status: $(cat "$run/err.txt")"
        grep -q interrupted "$run/err.txt" || fail "SIG$signal was not reported: $(cat "$run/err.txt")"
        ! grep -q "^$unmeasured/.* ms " "$run/out.txt" ||
            fail "SIG$signal did not stop $unmeasured: $(cat "$run/out.txt")"
        [[ -z $open ]] || fail "SIG$signal left a game open past the benchmark that it stopped: $open"
    done <<'CASES'
INT   ^Load/                           ^Load/Level_1/  Load/Level_12
TERM  ^Load/                           ^Load/Level_1/  Load/Level_12
HUP   ^Load/                           ^Load/Level_1/  Load/Level_12
INT   ^(Load/Level_1|Level/Level_12)/  ^Load/Level_1/  Level/Level_12
TERM  ^(Load/Level_1|Frame/Level_12)/  ^Load/Level_1/  Frame/Level_12
INT   ^(Load/Level_1|Frame/MainMenu)/  ^Load/Level_1/  Frame/MainMenu
TERM  ^Load/                           ^Running        Load/Level_12  without-sdl
INT   ^Load/                           ^Running        Load/Level_12
CASES
}

"$2"
