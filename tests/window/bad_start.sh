#!/usr/bin/env bash
# A start that cannot succeed says why in one line on standard error, and fails.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local reason=$1
    shift
    if "$@" --save-dir "${save_dir:-$scratch/saves}" >/dev/null 2>"$scratch/said"; then
        echo "FAILED: '$*' succeeded" && exit 1
    fi
    if [ "$(wc -l <"$scratch/said")" != 1 ] || ! grep -q -e "$reason" "$scratch/said"; then
        echo "FAILED: '$*' should have said '$reason' in one line, but said:" && cat "$scratch/said" && exit 1
    fi
}

refuses --colour "$game" --colour
refuses --size "$game" --size 100x100
refuses --size "$game" --size 1280
refuses --seed "$game" --seed -1
refuses --platform "$game" --platform toaster
refuses "no display" "$game"
touch "$scratch/file"
save_dir=$scratch/file refuses "is not a folder" "$game"
save_dir=$scratch/file/saves refuses "is not a folder" "$game"
cp "$game" "$scratch/tumblewick"
refuses "assets are missing" "$scratch/tumblewick"

[ ! -e "$scratch/saves" ]
[[ $("$game" --version) == "Tumblewick 2, version "* ]]
[[ $("$game" --help) == *--save-dir* ]]
