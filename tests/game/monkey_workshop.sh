#!/usr/bin/env bash
# A careless player in a workshop whose server holds another player's map, which they can download and play.
# Usage: monkey_workshop.sh DRIVER SERVER MAP ICON
set -uo pipefail
drive=$1 server=$2 map=$3 icon=$4
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

"$server" --listen 127.0.0.1:0 --data "$work/server" >"$work/address" &
until grep -q http "$work/address"; do kill -0 $! || exit 1; sleep 0.05; done
url=$(grep -o 'http[^ ]*' "$work/address")

token=$(curl -sf "$url/accounts" -d '{"username": "brook", "password": "still water"}' | grep -o '"token": *"[^"]*"' |
    cut -d'"' -f4)
cat "$map" "$icon" >"$work/upload"
curl -sf -H "Authorization: Bearer $token" --data-binary @"$work/upload" \
    "$url/maps?name=%E6%BA%AA&mapSize=$(stat -c %s "$map")" >/dev/null || exit 1

"$drive" --data "$work/data" --server "$url" --seed 12 - <<'SCRIPT' || exit 1
until Scene.index == 35 10
scene 32
monkey 300
SCRIPT
if [[ ! -f $work/data/DownloadMaps/溪.es3 ]]; then
    echo "This seed no longer downloads the shared map: choose one that does."
    exit 1
fi
