#!/usr/bin/env bash
# Installs the Debian packages of deps/debian-packages.txt that are missing, then configures and builds one preset.
# Sourced by ./play and ./check: `makeover_setup PRESET [TARGET...]`.
set -euo pipefail

MAKEOVER_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

makeover_missing_packages() {
    local pkg missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done <"$MAKEOVER_ROOT/deps/debian-packages.txt"
    echo "${missing[@]:-}"
}

makeover_install_packages() {
    local missing
    missing="$(makeover_missing_packages)"
    [[ -z "$missing" ]] && return 0
    echo "About to install these Debian packages: $missing"
    local sudo=()
    if [[ "$(id -u)" -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo to install them with; as root: apt-get install $missing" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q $missing
}

makeover_build() {
    local preset="$1"
    shift
    cd "$MAKEOVER_ROOT"
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        cmake --preset "$preset"
    fi
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build --preset "$preset" "${targets[@]}"
}

makeover_setup() {
    makeover_install_packages
    makeover_build "$@"
}
