#!/usr/bin/env bash
# Plays the real program in a real window with real pointer events: makes a pony, goes out of the front door, and
# checks the files that are left when the program is told to end.
set -euo pipefail
[ -n "${ON_VIRTUAL_DISPLAY:-}" ] ||
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-noreset -screen 0 1280x800x24' "$0" "$@"

game=$(realpath "$1")
saves=$(mktemp -d)
pid=""
trap 'has_ended || kill -KILL $pid; rm -rf "$saves"' EXIT
export ALSOFT_DRIVERS=null LANGUAGE=""
export ASAN_OPTIONS=detect_leaks=0 # the graphics driver keeps its memory to the end

fail() { echo "FAILED: $1" && exit 1; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
stored() { grep -qsE "^$2 ?= ?$3\s*$" "$saves"/$1; }
stored_coins() { sed -nE 's/^money ?= ?([0-9]+).*/\1/p' "$saves/stats"; }
click() { xdotool mousemove "$1" "$2" click 1 sleep 0.3; }

# Repeats an action until a test passes. Nothing here knows how many frames a busy machine has played, so every action
# is one that does no harm when it comes too early or once too often.
until_true() {
    local what=$1 test=$2 action=${3:-sleep 0.2} deadline=$((SECONDS + 90))
    until eval "$test"; do
        if has_ended || ((SECONDS > deadline)); then
            eval "$test" || fail "$what"
        else
            eval "$action"
        fi
    done
}

launch() {
    (cd / && exec env LC_ALL=ru_RU.UTF-8 "$game" --save-dir "$saves" --size 1280x800 --seed 7) &
    pid=$!
    until_true "the window opens" "xdotool search --name '^Tumblewick 2$' >/dev/null 2>&1"
}

ends_well() {
    until_true "$1" has_ended "${2:-}"
    wait $pid || fail "$1, but with status $?"
}

# The right button pans the camera, which stays where it is left. The door's button shows at its leftmost stop.
# Another press of it would start the second of fading anew, so each try takes twice as long as the last.
patience=1
pan_left_and_try_the_door() {
    xdotool mousemove 20 300 mousedown 3 sleep $patience mouseup 3
    click 640 749
    sleep $((patience *= 2))
}

launch
until_true "the settings are written in the system's language" "stored sets.ini LANG RUS"
until_true "Play leads home" "stored saves/env.bin first 0" "click 640 400"
until_true "a pony is made" "stored 'saves/*.pony' name ПОНИ" "click 1185 705; click 754 449"
until_true "the door leads to the street" "stored stats LASTROOM 1" pan_left_and_try_the_door

# F12 adds coins in every frame that it is held. The screenshot shows that the game has got as far as both keys.
# Letter keys go by their place under a Russian layout: 44 is the key of J.
setxkbmap ru
xdotool keydown F12
until_true "a screenshot is taken" "grep -qs IEND '$saves/screens/screen_0.png'" "xdotool key 44 sleep 0.5"
coins_before=$(stored_coins)
kill -TERM $pid
ends_well "a signal ends the game"
xdotool keyup F12
coins=$(stored_coins)
((coins >= coins_before + 21)) || fail "the last coins are saved at the end"

launch
ends_well "Escape quits" "xdotool mousemove 300 300 key Escape sleep 0.3"
stored stats money "$coins" || fail "the coins outlast another launch"
