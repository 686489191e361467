#!/usr/bin/env bash
# Installs the game into a folder, moves the folder elsewhere and starts the program from there with no display:
# it must find its library, its Java part and its pack there, show its first screen and quit cleanly.
# install_test.sh BUILD_FOLDER
set -uo pipefail

build="$1"
work="$(mktemp -d)"
game=""
cleanup() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    [[ -f "$work/log" ]] && echo "--- the program's log:" && cat "$work/log"
    exit 1
}

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
mv "$work/installed" "$work/moved"
prefix="$(realpath "$work/moved")"

for file in bin/makeover lib/libmakeover.so share/makeover/java/makeover.jar share/applications/makeover.desktop \
    share/icons/hicolor/48x48/apps/makeover.png share/icons/hicolor/256x256/apps/makeover.png \
    share/makeover/content/icon/makeover-48.png; do
    [[ -f "$prefix/$file" ]] || fail "no $file in the installed game"
done
[[ -x "$prefix/bin/makeover" ]] || fail "the installed program is not executable"
grep -qx "Exec=makeover" "$prefix/share/applications/makeover.desktop" || fail "the desktop entry does not start makeover"
grep -qx "Icon=makeover" "$prefix/share/applications/makeover.desktop" || fail "the desktop entry names no icon"

# The library comes from the moved folder, not from the build.
library="$(ldd "$prefix/bin/makeover" | sed -n 's/^\s*libmakeover\.so => \(\S*\).*/\1/p')"
[[ -n "$library" && "$(realpath "$library")" == "$prefix/lib/libmakeover.so" ]] ||
    fail "the program loads its library from '$library'"

# Waits up to thirty seconds for a line of the log: a loaded machine starves the program, but it must get there.
expect_line() {
    for _ in $(seq 600); do
        grep -qF -- "$1" "$work/log" && return 0
        kill -0 "$game" 2>/dev/null || fail "the program ended before the line '$1'"
        sleep 0.05
    done
    fail "no line '$1' in the log"
}

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" \
    "$prefix/bin/makeover" --verbose --size 320x480 >"$work/log" 2>&1 &
game=$!
expect_line "the desktop's Java part is up"
# The first screen reports itself once its layout came from the pack.
expect_line "analytics: screen"
# SDL turns a TERM into the window's close, as the desktop's own quit does.
kill -TERM "$game"
wait "$game"
status=$?
game=""
[[ $status -eq 0 ]] || fail "the program ended with $status"
grep -E "^makeover (warning|error):" "$work/log" && fail "the program warned"
[[ -d "$work/home/.local/share/makeover" ]] || fail "the data folder was not made"
echo "The moved install found its library, its Java part and its pack, and showed its first screen."
