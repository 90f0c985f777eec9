#!/usr/bin/env bash
# With a data folder that cannot be written, the game starts and plays, tells the player that it cannot save,
# and changes nothing there. Usage: read_only_data.sh DRIVER SOLUTION
set -euo pipefail
drive=$1 solution=$2
data=$(mktemp -d)
trap 'chmod -R u+w "$data"; rm -rf "$data"' EXIT

# A player's folder: progress, preferences, and a draft with its working copy.
"$drive" --data "$data" - 2>/dev/null <<'SCRIPT'
map TemplateMaps/Official.es3
tap Play
wait 0.5
SCRIPT
contents() { (cd "$data" && find . -type d && find . -type f -exec sha1sum {} + | sort); }
before=$(contents)
chmod -R a-w "$data"

# Root writes past the mode bits unless it gives up that power.
obey=()
((EUID != 0)) || obey=(setpriv --inh-caps=-all --bounding-set=-dac_override,-fowner --)

# A level cleared, settings changed, a draft saved, and the workshop, whose own server cannot start there.
# The player is told at the first failure, and not again at every leaf and setting after it.
{
    cat <<'SCRIPT'
scene 1
until SaveFailureNotice/Tips:CanvasGroup.alpha > 0.9 2
expect SaveFailureNotice/Tips:TipsUI.tipsStr == "Progress could not be saved. Your earlier save is unchanged."
SCRIPT
    cat "$solution"
    cat <<'SCRIPT'
wait 1
expect SaveFailureNotice/Tips:CanvasGroup.alpha < 0.1
scene Home
tap /HomeScreen/Settings
tap Japanese
wait 1.5
tap English
wait 1.5
expect SaveFailureNotice/Tips:CanvasGroup.alpha < 0.1
tap SettingsPanel/Panel/Close
scene 33
tap MapIcon
wait 1.5
tap Column/Drafts
tap DraftName
type "Official"
tap SaveDraft
expect EditorNotice/Panel/Body/Message:Text.text == "The map could not be saved. Your earlier draft is unchanged."
scene 32
wait 2
expect Offline:Transform.active == true
SCRIPT
} | "${obey[@]}" "$drive" --data "$data" - >/dev/null

after=$(contents)
if [[ $before != "$after" ]]; then
    echo "The read-only folder changed:"
    diff <(echo "$before") <(echo "$after")
    exit 1
fi
