#!/usr/bin/env bash
# Measures the game in its real window, on a virtual X display with software OpenGL:
# - the start, from exec to the first drawn frame of home, with the files already in the system's cache;
# - the frames a second and the processor time of an idle home screen and of an idle level. Such a display
#   has no vsync, though its driver says that it waits for one; with SDL_RENDER_VSYNC=0 the game knows that
#   it has to keep time by itself.
# RUNS sets the number of starts that are measured. Fails when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${RUNS:-10}
max_start_ms=500
target_rate=60
level=19
seconds=5

folder=$(mktemp -d)
coproc xvfb { exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null; }
xvfb_pid=$xvfb_PID
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait; rm -r "$folder"' EXIT
read -r number <&"${xvfb[0]}"
export DISPLAY=:$number
mkfifo "$folder/out"

# Starts the game, whose lines are then read from the descriptor in $out.
launch() {
    build/clearwell --data "$folder/data" --size 1280x720 --statistics "$@" >"$folder/out" 2>/dev/null &
    game=$!
    exec {out}<"$folder/out"
}

finish() {
    kill $game
    wait $game || true
    game=
    exec {out}<&-
}

# The processor time of the game, or of its main thread, in clock ticks.
ticks() {
    local stat fields
    stat=$(<"/proc/$game/${1:-}stat")
    # The name in brackets may hold spaces; after it come the state, and eleven fields later the user time.
    read -ra fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

measure_start() {
    local begin=$EPOCHREALTIME line
    launch
    read -r line <&$out
    [[ $line == "home shown" ]] || { echo "unexpected: $line" >&2; exit 1; }
    local end=$EPOCHREALTIME
    finish
    echo $(((${end/./} - ${begin/./}) / 1000))
}

# Prints frames a second, and the processor share of the game and of its main thread, once it has settled.
measure_idle() {
    local line frames=0 count words
    launch "$@"
    for _ in 1 2 3 4; do read -r line <&$out; done
    local begin=$EPOCHREALTIME all=$(ticks) main=$(ticks "task/$game/")
    for ((count = 0; count < seconds; ++count)); do
        read -ra words <&$out
        frames=$((frames + words[0]))
    done
    local end=$EPOCHREALTIME all_after=$(ticks) main_after=$(ticks "task/$game/")
    finish
    local micros=$((${end/./} - ${begin/./})) hertz
    hertz=$(getconf CLK_TCK)
    echo "$((frames * 1000000 / micros)) $(((all_after - all) * 100000000 / hertz / micros))" \
        "$(((main_after - main) * 100000000 / hertz / micros))"
}

missed=0

measure_start >/dev/null  # The first start fills the cache and makes the player's files.
starts=()
for ((i = 0; i < runs; ++i)); do
    starts+=("$(measure_start)")
done
mapfile -t starts < <(printf '%s\n' "${starts[@]}" | sort -n)
median=${starts[runs / 2]}
echo "start to home: median $median ms, from ${starts[0]} to ${starts[runs - 1]} ms over $runs starts"
((median <= max_start_ms)) || { echo "  missed: $max_start_ms ms"; missed=1; }

for place in home "home without vsync" "level $level"; do
    options=()
    [[ $place != level* ]] || options=(--scene $level)
    [[ $place != *vsync ]] || export SDL_RENDER_VSYNC=0
    read -r rate all main < <(measure_idle "${options[@]}")
    unset SDL_RENDER_VSYNC
    echo "idle $place: $rate frames a second; processor $all % of a core, of which the main thread $main %"
    ((rate >= target_rate * 95 / 100)) || { echo "  missed: $target_rate frames a second"; missed=1; }
    ((main < 90)) || { echo "  missed: the main thread hardly sleeps"; missed=1; }
done
exit $missed
