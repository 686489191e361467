#!/usr/bin/env bash
# Runs the fuzz targets of build/fuzz for some seconds each, four at a time: `tools/fuzz.sh SECONDS [NAME...]`,
# every target when no name is given.
# Each target's corpus lives in build/fuzz/corpus/NAME and grows from run to run; its seeds are the pack's own
# files of its kind (and fuzz/seeds/NAME), gathered afresh each run. Inputs that crash, leak or hang land in
# build/fuzz/artifacts. Fails when any target found a fault.
set -euo pipefail

seconds="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
pack="$root/build/content"
targets=(csv layout skeleton atlas armature particle settings image codec)
if (($# > 1)); then targets=("${@:2}"); fi

# The pack's files that each target reads.
seed() {
    local name="$1" dir="$build/seeds/$1"
    rm -rf "$dir"
    mkdir -p "$dir"
    case "$name" in
        csv) find "$pack" -name '*.csv' -exec cp -t "$dir" {} + ;;
        layout) find "$pack" -name '*.csb' -exec cp -t "$dir" {} + ;;
        skeleton)
            # The model's folder on the first line, then its skeleton file (fuzz/skeleton_fuzz.cpp).
            find "$pack" -name 'skeleton.json' | while read -r f; do
                local folder
                folder="$(dirname "${f#"$pack"/}")"
                { echo "$folder"; cat "$f"; } >"$dir/$(echo "$folder" | tr / _).json"
            done
            ;;
        atlas) find "$pack" -name '*.atlas' | while read -r f; do cp "$f" "$dir/$(echo "${f#"$pack"/}" | tr / _)"; done ;;
        armature) find "$pack" -name '*.ExportJson' -exec cp -t "$dir" {} + ;;
        particle) find "$pack" -name '*.plist' | while read -r f; do cp "$f" "$dir/$(echo "${f#"$pack"/}" | tr / _)"; done ;;
        image)
            # The smallest pictures of the pack, and one photo made small in the other kinds the codecs read.
            find "$pack" -name '*.png' -printf '%s %p\n' | sort -n | head -6 | cut -d' ' -f2- |
                while read -r f; do cp "$f" "$dir/$(basename "$f")"; done
            local photo
            photo="$(find "$pack" -name '*.jpg' | sort | head -1)"
            jpegtopnm -quiet "$photo" | pamscale -quiet -xyfit 24 16 >"$dir/photo.ppm"
            pnmtojpeg -quiet "$dir/photo.ppm" >"$dir/photo.jpg"
            pnmtojpeg -quiet -progressive "$dir/photo.ppm" >"$dir/progressive.jpg"
            pnmtopng -quiet "$dir/photo.ppm" >"$dir/rgb.png"
            ppmtopgm "$dir/photo.ppm" | pnmtopng -quiet -interlace >"$dir/grey-interlaced.png"
            rm "$dir/photo.ppm"
            ;;
    esac
    if [[ -d "$root/fuzz/seeds/$name" ]]; then cp "$root/fuzz/seeds/$name"/* "$dir/"; fi
}

run() {
    local name="$1"
    mkdir -p "$build/corpus/$name" "$build/artifacts"
    seed "$name"
    if "$build/bin/${name}_fuzz" "$build/corpus/$name" "$build/seeds/$name" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        >"$build/logs/$name.log" 2>&1; then
        echo "$name: clean, $(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log") runs"
    else
        echo "$name: FAULT, see build/fuzz/logs/$name.log and build/fuzz/artifacts/$name-*"
        return 1
    fi
}
export -f seed run
export seconds root build pack

mkdir -p "$build/logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="intercept_tls_get_addr=0:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset DISPLAY WAYLAND_DISPLAY
# Every input is written as a file; in memory when the machine has a memory file system.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
echo "Fuzzing ${targets[*]}, $seconds s each, four at a time."
printf '%s\n' "${targets[@]}" | xargs -P 4 -I{} bash -c 'run {}'
