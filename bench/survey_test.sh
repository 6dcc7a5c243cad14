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

# A signal stops the benchmark in hand, be it a load, a level or frames, skips those after it and leaves no game
# behind, whether it comes once the first load is measured or before any window has opened.
interrupt() {
    # With job control a background program hears an interrupt, as it does when started from a terminal.
    set -m
    # Its window, drawn offscreen here, lets SDL take the signals as a shown one does, unless SDL is told not to. The
    # survey must hear them without SDL too, as before its first window.
    unset SDL_NO_SIGNAL_HANDLERS
    mkdir tmp
    local signal filter after unmeasured sdl
    while read -r signal filter after unmeasured sdl; do
        env ${sdl:+SDL_NO_SIGNAL_HANDLERS=1} TMPDIR="$folder/tmp" "$survey" "--benchmark_filter=$filter" \
            </dev/null >out.txt 2>err.txt &
        local pid=$! status=0
        for _ in {1..600}; do
            grep -q "$after" out.txt err.txt && break
            sleep 0.1
        done
        kill -"$signal" $pid
        wait $pid || status=$?
        [[ $status == 1 ]] || fail "SIG$signal ended the survey with status $status: $(cat err.txt)"
        grep -q interrupted err.txt || fail "SIG$signal was not reported: $(cat err.txt)"
        ! grep -q "^$unmeasured/.* ms " out.txt || fail "SIG$signal did not stop $unmeasured: $(cat out.txt)"
        [[ -z $(ls -A tmp) ]] || fail "SIG$signal left $(ls tmp)"
    done <<'CASES'
INT   ^Load/                           ^Load/Level_1/  Load/Level_12
TERM  ^Load/                           ^Load/Level_1/  Load/Level_12
INT   ^(Load/Level_1|Level/Level_12)/  ^Load/Level_1/  Level/Level_12
TERM  ^(Load/Level_1|Frame/Level_12)/  ^Load/Level_1/  Frame/Level_12
INT   ^(Load/Level_1|Frame/MainMenu)/  ^Load/Level_1/  Frame/MainMenu
TERM  ^Load/                           ^Running        Load/Level_12  without-sdl
CASES
}

"$2"
