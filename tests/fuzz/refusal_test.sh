#!/usr/bin/env bash
# A fuzzer given a folder in the game's content says why it refuses it, exits 2 and makes nothing:
# refusal_test.sh FUZZER FOLDER [new], where a new folder is one that is yet to be made.
set -uo pipefail
fuzzer=$1
folder=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if [[ ${3:-} == new ]]; then
    # A fuzzer that let it through made it in the content, so the run starts without it and leaves none behind.
    rm -rf "$folder"
    trap 'rm -rf "$folder"' EXIT
fi
output=$("$fuzzer" -runs=0 -create_missing_dirs=1 "$folder" 2>&1)
status=$?
[[ $output == *"must not write into"* ]] || fail "the refusal said: $output"
[[ $status == 2 ]] || fail "the refusal ended with status $status"
[[ ${3:-} != new || ! -e $folder ]] || fail "$folder was made"
