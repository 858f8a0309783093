#!/usr/bin/env bash
# Plays the real program in a real window with real pointer events: makes a pony, walks it out of the front door, and
# checks the files that are left when the program is told to end.
set -euo pipefail
[ -n "${ON_VIRTUAL_DISPLAY:-}" ] ||
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-noreset -screen 0 1280x800x24' "$0" "$@"

game=$1
saves=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill -KILL $pid; rm -rf "$saves"' EXIT
export ALSOFT_DRIVERS=null LANGUAGE="" LC_ALL=ru_RU.UTF-8 2>/dev/null
export ASAN_OPTIONS=detect_leaks=0 # the graphics driver keeps its memory to the end

stored() { grep -qsE "^$2" "$saves"/$1; }
click() { xdotool mousemove "$1" "$2" click 1 sleep 0.3; }

# Repeats an action until a test passes, since a busy machine may be slow to show the button that it aims at.
until_true() {
    local what=$1 test=$2 action=${3:-sleep 0.3}
    for _ in $(seq 100); do
        eval "$test" && return
        eval "$action"
    done
    echo "FAILED: $what" && exit 1
}

launch() {
    (cd / && exec "$game" --save-dir "$saves" --size 1280x800 --seed 7) &
    pid=$!
    until_true "the window opens" "xdotool search --name '^Tumblewick 2$' >/dev/null"
}

ends_well() {
    wait $pid
    pid=""
}

launch
until_true "the settings are written in the system's language" "stored sets.ini 'LANG ?= ?RUS'"
until_true "Play leads home" "stored stats 'LASTROOM ?= ?0'" "click 640 400"
until_true "a pony is made" "stored 'saves/*.pony' 'name ?= ?ПОНИ'" "click 1185 705; click 754 449"

# Carry it towards the left edge until the door's button shows, and press that.
carry_and_leave() {
    xdotool mousemove 640 660 sleep 0.5 mousedown 1 mousemove 60 560 sleep 1.5 mousemove 200 600 sleep 0.3 mouseup 1
    xdotool mousemove 130 660 sleep 0.5 mousedown 1 mousemove 20 560 sleep 0.7 mouseup 1
    click 640 749
}
until_true "the pony goes out" "stored stats 'LASTROOM ?= ?1'" carry_and_leave
stored 'saves/*.pony' 'layer ?= ?1'
stored saves/env.bin 'first ?= ?0'

# Letter keys go by their place under a Russian layout: 44 is the key of J, which takes a screenshot.
setxkbmap ru
until_true "a screenshot is taken" "[ -s '$saves/screens/screen_0.png' ]" "xdotool key 44 sleep 0.5"

# F12 adds coins that only the end of the room can have saved.
xdotool keydown F12 sleep 1 keyup F12 sleep 0.3
kill -TERM $pid
ends_well
coins=$(sed -nE 's/^money ?= ?//p' "$saves/stats")
[ "$coins" -ge 221 ] || { echo "FAILED: only $coins coins were saved" && exit 1; }

launch
until_true "Escape quits" "! kill -0 $pid 2>/dev/null" "xdotool mousemove 300 300 key Escape sleep 0.3"
ends_well
stored stats "money ?= ?$coins"
