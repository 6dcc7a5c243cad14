#!/usr/bin/env bash
# The real program, as a person starts it: program_test.sh BUILD_DIR refusals|installed|window|repeats|driver
set -euo pipefail
build=$1
game=$build/orskaldia
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"
export SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses MESSAGE COMMAND...
refuses() {
    local output
    output=$("${@:2}" 2>&1) && fail "${*:2} was accepted"
    [[ $output == *"$1"* ]] || fail "${*:2} said: $output"
}

# eventually COMMAND...
eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.2
    done
    fail "never came true: $*"
}

refusals() {
    refuses "--bogus" "$game" --bogus
    refuses "--dev" "$game" --scene Level_1
    refuses "1280x720" "$game" --size huge
    refuses "ModelGallery" "$game" --data-dir data --dev --scene Nowhere
    touch file
    refuses "file/data" "$game" --data-dir file/data
    refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir data
    [[ ! -e data/SaveFile.gsv ]] || fail "a refused launch wrote a save"

    # Where no data folder is given or known, nothing is written, not even the default folder.
    local bare=(env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
    refuses "No home folder is known (HOME is not set): name a data folder with --data-dir." \
        "${bare[@]}" -u HOME "$game"
    "${bare[@]}" -u HOME "$game" --check-content >/dev/null || fail "checking the content needed a home"
    refuses "--data-dir: needs a folder" "${bare[@]}" HOME="$folder/home" "$game" --data-dir ""
    [[ ! -e home ]] || fail "an empty --data-dir took the default folder"
}

installed() {
    cmake --install "$build" --prefix "$folder/copy" >/dev/null
    copy/bin/orskaldia --check-content
    echo '{"Broken": {"$type": "Nothing"}}' >copy/share/orskaldia/content/broken.json
    refuses "broken.json: Broken" copy/bin/orskaldia --check-content
    refuses "broken.json: Broken" copy/bin/orskaldia --data-dir data
    [[ ! -e data ]] || fail "broken content touched the data folder"
}

# Clicks through the tutorial's first messages, until the hand that they lead to reports itself.
window() {
    [[ ${IN_XVFB:-} ]] || { IN_XVFB=1 xvfb-run -a -s "-screen 0 640x360x24" bash "$0" "$build" window; return; }
    env -u SDL_VIDEODRIVER "$game" --data-dir data --size 640x360 &
    local pid=$!
    eventually test -e data/SaveFile.gsv
    refuses "already" "$game" --data-dir data
    click() { xdotool mousemove 320 330 click 1 && grep -qrs Tutorial_Step_03 data; }
    eventually click
    kill -TERM $pid
    wait $pid || fail "the game did not quit cleanly"
}

# The same seed and script play the same game twice, digest for digest: levels, relaunches and a wrong clock included.
repeats() {
    local script=$'career late\nmonkey 500 digest 50\nprint digest'
    "$build/orskaldia-drive" --seed 3 - <<<"$script" >first.txt
    "$build/orskaldia-drive" --seed 3 - <<<"$script" >second.txt
    diff first.txt second.txt >&2 || fail "two runs of one seed went apart"
    [[ $(wc -l <first.txt) == 11 ]] || fail "expected 11 digests: $(cat first.txt)"
}

# The driver fails, naming the script, the folder or the line, where it would otherwise run nothing or run for ever.
driver() {
    local drive=$build/orskaldia-drive
    : >empty
    "$drive" empty || fail "an empty script failed"

    # Root reads past a shut file, but not past one of the kernel's files that only take writes.
    local shut=shut
    touch shut && chmod 000 shut
    [[ ! -r shut ]] || shut=/proc/sys/vm/compact_memory
    refuses "Cannot read $shut: Permission denied" "$drive" "$shut"
    refuses "/proc/self/mem:1"$'\n'"  failed: the rest of the script cannot be read" "$drive" /proc/self/mem
    refuses "the rest of the script cannot be read" "$drive" - </

    refuses "Cannot make a temporary folder in $folder/nowhere: No such file or directory" \
        env TMPDIR="$folder/nowhere" "$drive" empty
    if [[ -x $build/orskaldia-bench ]]; then
        refuses "Cannot make a temporary folder in $folder/nowhere" env TMPDIR="$folder/nowhere" \
            "$build/orskaldia-bench" --benchmark_filter=Save
    fi

    # Its own data folder goes with it, whether the script passes or fails.
    mkdir tmp
    TMPDIR="$folder/tmp" "$drive" - <<<'wait 1' || fail "a wait failed"
    refuses "failed: it is" env TMPDIR="$folder/tmp" "$drive" - <<<$'wait 1\nexpect speed == 7'
    [[ -z $(ls -A tmp) ]] || fail "the driver left $(ls tmp)"

    for line in 'wait inf' 'wait nan' 'tap nan,nan' 'drag 10,10 10,-inf' 'clock +infm' 'monkey inf' \
        'expect speed < inf' 'expect speed != nan'; do
        refuses "-:2: $line"$'\n'"  failed: expected a finite number" timeout 60 "$drive" - <<<$'wait 1\n'"$line"
    done
    for line in 'wait -1' 'monkey -5'; do
        refuses "-:2: $line"$'\n'"  failed: expected a number of 0 or more" "$drive" - <<<$'wait 1\n'"$line"
    done

    # Whole numbers compare exactly: 16777416 gold, a new player's 100 and the gift, is past a float's 24 bits, and an
    # instant in ticks of 100 ns is past a double's 53.
    local start=$'wait 1\ngive Gold 16777316\nexpect resource Gold == 16777416'
    local login
    login=$("$drive" - <<<"$start"$'\nprint save' | grep -o '"lastLoginTime":[0-9]*') || fail "no lastLoginTime saved"
    login=${login#*:}
    "$drive" - <<<"$start"$'\nexpect save lastLoginTime == '"$login" || fail "lastLoginTime is not $login"
    for line in 'expect resource Gold == 16777417' 'expect resource Gold > 16777416' \
        "expect save lastLoginTime == $((login + 1))" "expect save lastLoginTime < $login"; do
        refuses "-:4: $line"$'\n'"  failed: it is" "$drive" - <<<"$start"$'\n'"$line"
    done
}

"$2"
