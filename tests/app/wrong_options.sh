#!/usr/bin/env bash
# Each wrong start must end with one line on standard error, and a failing exit.
# Usage: wrong_options.sh GAME SERVER DRIVER RUN
set -uo pipefail
game=$1 server=$2 drive=$3 run=$4
faults=0

# A hint names the command as it was given, here a path.
literal() {
    sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1"
}

# The game makes its folder for the player's files before it looks for a display; that belongs here, not in
# the home of whoever runs the tests.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -r "$XDG_DATA_HOME"' EXIT

# expect PATTERN COMMAND...: the command fails, and says only one line, which matches.
expect() {
    local pattern=$1 output status
    shift
    output=$("$@" 2>&1 </dev/null)
    status=$?
    if ((status == 0)) || [[ $(wc -l <<<"$output") != 1 ]] || ! grep -Eq -- "$pattern" <<<"$output"; then
        printf 'FAILED: %s\n  exit %d, said:\n%s\n' "$*" "$status" "$output"
        faults=$((faults + 1))
    fi
}

expect "^clearwell: .*--bogus; see $(literal "$game") --help\$" "$game" --bogus
expect "^clearwell: --size: .*; see $(literal "$game") --help\$" "$game" --size 0x720
expect '^clearwell: --host: .*"70000"' "$game" --host 70000
expect '^clearwell: --join: .*; see' "$game" --join example.org:port
expect '^clearwell: --set: .*no field "bogus"' "$game" --set bogus=1
expect '^clearwell: --set: .*NAME=VALUE' "$game" --set serverUrl
expect '^clearwell: there is no display .* DISPLAY or WAYLAND_DISPLAY$' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
expect '^clearwell: there is no display .* DISPLAY or WAYLAND_DISPLAY$' env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= "$game"
# Started by another name, as ./run starts it, the game says that name.
expect '^run: .*--bogus; see \./run --help$' bash -c 'exec -a ./run "$0" --bogus' "$game"
expect '^run: there is no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER bash -c 'exec -a ./run "$0"' "$game"
# A display that no server holds, not even one that someone has started for their own tests.
absent=77
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do
    absent=$((absent + 1))
done
expect "^clearwell: cannot open a window on the display :$absent\$" \
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:$absent "$game"

expect "^clearwell-server: .*--bogus; see $(literal "$server") --help\$" "$server" --bogus
expect '^clearwell-server: --listen: expected HOST:PORT' "$server" --listen 8080
expect '^clearwell-server: name is required' "$server" recommend
empty=$(mktemp -d)
expect '^clearwell-server: no map is named nosuch$' "$server" recommend nosuch --data "$empty"
rm -r "$empty"

expect "^clearwell-drive: script is required; see $(literal "$drive") --help\$" "$drive"
expect '^clearwell-drive: .*--lag' "$drive" --lag soon -
expect '^clearwell-drive: there is no scene nosuch$' "$drive" --scene nosuch /dev/null

expect '^run: there is no command bogus; see ./run --help$' "$run" bogus
expect '^run: fuzz takes maps' "$run" fuzz everything 10
expect '^run: fuzz maps takes a number of seconds' "$run" fuzz maps
expect '^run: format takes only --check' "$run" format --all
expect '^run: bench takes levels, maps, memory, window or server, not fast' "$run" bench fast

exit $((faults > 0))
