#!/usr/bin/env bash
# Plays the real program in a virtual X server with a real mouse and keyboard: a drag, a wheel pinch, the back
# key, then quits, and checks from the verbose log that each arrived and that the program ended cleanly.
# Skipped (77) where there is no Xvfb or xdotool.
set -uo pipefail

program="$1"
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

work="$(mktemp -d)"
server="" game=""
cleanup() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    echo "--- the program's log:"
    cat "$work/log" 2>/dev/null
    exit 1
}

# Waits for a line of the log, up to a number of twentieths of a second.
try_line() {
    for _ in $(seq "$2"); do
        grep -qF -- "$1" "$work/log" && return 0
        sleep 0.05
    done
    return 1
}

# Waits up to thirty seconds for a line of the log: a loaded machine starves the program, but it must get there.
expect_line() {
    try_line "$1" 600 || fail "no line '$1' in the log"
}

# Xvfb picks a free display itself and tells its number, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

mkdir "$work/content"
# 400 x 600 points show a 640 x 960 design at 0.625: window (100, 100) is the scene's (160, 800).
"$program" --verbose --size 400x600 --data-dir "$work/data" --content "$work/content" 2>"$work/log" &
game=$!

window="$(timeout 20 xdotool search --sync --onlyvisible --name '^makeover$' | head -n 1)"
[[ -n "$window" ]] || fail "no window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true

# A window that has just appeared may not take the pointer yet: press again until the first touch arrives.
for attempt in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" 100 100 mousedown 1
    try_line "touch began at (160, 800)" 100 && break
    xdotool mouseup 1
    [[ $attempt -eq 6 ]] && fail "no line 'touch began at (160, 800)' in the log"
done
# The window being shown at launch is no return from the background.
grep -qF "back to the foreground" "$work/log" && fail "the game was told it came back to the foreground at launch"
for y in 150 200 250 300; do xdotool mousemove --window "$window" 200 "$y"; done
xdotool mouseup 1
expect_line "touch ended at (320, 480)"

# A wheel click spreads two fingers about the pointer from 160 points apart to 200, the other way to 128.
xdotool click 4
expect_line "touch began at (240, 480)"
expect_line "touch ended at (220, 480)"
xdotool click 5
expect_line "touch ended at (256, 480)"

xdotool key Escape
expect_line "key 6 pressed"
expect_line "key 6 released"

# Widened, the window shows the frame centred with bands either side: (350, 300) is the frame's (200, 300).
xdotool windowsize --sync "$window" 700 600
xdotool mousemove --window "$window" 350 300 click 1
expect_line "touch began at (320, 480)"

xdotool key ctrl+q
for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game" 2>/dev/null && fail "the program did not quit"
wait "$game"
status=$?
game=""
[[ $status -eq 0 ]] || fail "the program ended with $status"
[[ -d "$work/data" ]] || fail "the data folder was not made"
echo "The program took a drag, two pinches, the back key and a tap in a widened window, and quit cleanly."
