#!/usr/bin/env bash
# A server and two clients, as three processes. Usage: three_players.sh DRIVER
set -uo pipefail
drive=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

"$drive" --host 0 - >"$work/port" <<'SCRIPT' &
get CustomNetworkManager.port
until PlayerNetwork.count == 2 60
until PlayerNetwork[0].position.x > 3 60
expect PlayerNetwork[0]._fsm.parameter.stateNow == "Ice"
expect PlayerNetwork[1]._fsm.parameter.stateNow == "Water"
until NetworkIdentity.count == 2 60
until PlayerNetwork.count == 0 60
SCRIPT
server=$!
until [[ -s $work/port ]]; do kill -0 $server || exit 1; sleep 0.05; done
address=127.0.0.1:$(<"$work/port")

# The first player sends a form that does not exist and tries to remove its own drop; both are refused.
"$drive" --join "$address" - >"$work/joined" <<'SCRIPT' &
until PlayerNetwork.count == 1 60
get PlayerNetwork.isLocalPlayer
until PlayerNetwork.count == 2 60
wait 0.5
expect PlayerFSM.count == 2
key press J
call PlayerNetwork[0].CmdChangeState 7
call PlayerNetwork[0].DestroyCicle 2
key down D
until PlayerNetwork[0].position.x > 7 20
key up D
until NetworkIdentity.count == 2 60
until PlayerNetwork.count == 1 60
expect PlayerNetwork.isLocalPlayer == true
SCRIPT
first=$!
until [[ -s $work/joined ]]; do kill -0 $first || exit 1; sleep 0.05; done

"$drive" --join "$address" - <<'SCRIPT' || exit 1
until NetworkIdentity.count == 3 60
until PlayerNetwork[0]._fsm.parameter.stateNow == "Ice" 60
expect PlayerNetwork[0]._fsm.parameter.spriteRenderer.sprite != "drop/water"
expect PlayerNetwork[1]._fsm.parameter.stateNow == "Water"
until NetworkIdentity.count == 2 60
expect PlayerNetwork.count == 2
wait 0.5
SCRIPT
wait $first && wait $server
