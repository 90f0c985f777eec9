#!/usr/bin/env bash
# A touch layout saved on a wide screen keeps every control on a narrower one, in the levels and in the layout
# editor, where a finger can still find it. Usage: layout_on_narrower_screen.sh DRIVER
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# On a screen of 21:9, the jump button goes to the far left.
"$drive" --data "$data" --size 2520x1080 - >/dev/null 2>&1 <<'SCRIPT'
until Scene.name == "Home" 5
wait 1
tap Settings
wait 0.5
tap Layout
wait 0.5
drag Copies/Jump 150 400
expect Copies/Jump:Transform.position.x < 300
tap Save
SCRIPT

# On one of 4:3, it is still there to be tapped, and to be dragged back.
"$drive" --data "$data" --size 1440x1080 - >/dev/null <<'SCRIPT'
scene 4
wait 1
tap Touch/Jump
until PlayerFSM.position.y > 1.5 1
tap Pause
tap Body/Settings
wait 0.5
tap Layout
wait 0.5
drag Copies/Jump 1300 950
tap Save
tap SettingsPanel/Panel/Close
tap Resume
wait 1.5
expect Touch/Jump:Transform.position.x > 1200
SCRIPT
