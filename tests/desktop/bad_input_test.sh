#!/usr/bin/env bash
# Starts the real program the ways it must refuse to start, and checks that each time it says why in one line on
# standard error and ends with a non-zero status.
set -uo pipefail

program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
failures=0

# expect_refusal NAME WORDS [NAME=VALUE...] -- ARGS...: run with no display and no sound card, plus that environment.
expect_refusal() {
    local name="$1" words="$2"
    shift 2
    local environment=()
    while [[ "$1" != "--" ]]; do
        environment+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" "${environment[@]}" \
        timeout 60 "$program" --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
    local status=$?
    local lines
    lines="$(wc -l <"$work/err")"
    if [[ $status -eq 0 || $status -eq 124 || $lines -ne 1 ]] || ! grep -qF -- "$words" "$work/err"; then
        echo "FAILED: $name: status $status, $lines lines on standard error, expected one saying '$words':"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

content=(--content "$work/content")
expect_refusal "an unknown option" "unknown option --sise" SDL_VIDEODRIVER=offscreen -- "${content[@]}" --sise
expect_refusal "a bad size" "portrait" SDL_VIDEODRIVER=offscreen -- "${content[@]}" --size 640x640
expect_refusal "a missing content folder" "no content folder" SDL_VIDEODRIVER=offscreen -- --content "$work/none"

[[ $failures -eq 0 ]] || exit 1
echo "Every bad start was refused with one line."
