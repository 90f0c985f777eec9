#!/usr/bin/env bash
# Measures the server with 100,000 maps: list pages a second at 256 connections, and the time of a search.
#   tools/bench/server.sh [postgresql://…]    on SQLite, or on that database, which must hold no maps
# DURATION sets the seconds of each list run. Fails when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/../.."

maps=100000
min_pages_per_second=10000
max_list_ms=50
max_search_ms=100
database=${1:-}

folder=$(mktemp -d)
coproc server { exec build/clearwell-server --listen 127.0.0.1:0 --data "$folder" --database "$database"; }
pid=$server_PID
trap 'kill $pid; wait $pid; rm -r "$folder"' EXIT
read -r _ _ url <&"${server[0]}"

sql() {
    if [[ $database ]]; then
        psql -qAt -v ON_ERROR_STOP=1 "$database" -c "$1"
    else
        sqlite3 "$folder/workshop.sqlite" "$1"
    fi
}

[[ $(sql 'SELECT count(*) FROM maps') == 0 ]] || { echo "That database already holds maps." >&2; exit 1; }

# A map every five minutes up to now, with many ties in popularity.
now=$(date +%s)
sql "WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < $maps)
     INSERT INTO maps (id, name, creator, creator_id, file_id, icon_id, created_at, popularity, recommend)
     SELECT 'aaaaaaaaaaaaaaaaaa' || n, '冰河与蒸汽的迷宫 ' || n, '小水滴' || n % 5000, 'bbbbbbbbbbbbbbbbbbbb' || n % 5000,
            'cccccccccccccccccc' || n, 'dddddddddddddddddd' || n, $now - ($maps - n) * 300, n * 7919 % 1000,
            CASE WHEN n % 100 = 0 THEN 1 ELSE 0 END
     FROM numbers"
[[ -z $database ]] || sql 'VACUUM ANALYZE maps'

missed=0
report() {  # LABEL FIGURES CONDITION
    local verdict=ok
    awk "BEGIN { exit !($3) }" || { verdict=MISSED; missed=1; }
    printf '%-24s %-44s %s\n' "$1" "$2" "$verdict"
}

list() {  # LABEL QUERY
    local rate p99 errors
    read -r rate p99 errors < <(
        wrk -t2 -c256 -d"${DURATION:-10}s" -s tools/bench/server_pages.lua "$url/maps?$2&limit=9" | tail -n 1)
    report "$1" "$rate pages/s, p99 $p99 ms, $errors errors" \
        "$rate >= $min_pages_per_second && $p99 < $max_list_ms && $errors == 0"
}

search() {  # LABEL TEXT
    local worst
    worst=$(for _ in {1..10}; do
        curl -fsSG -o /dev/null -w '%{time_total}\n' --data-urlencode "search=$2" "$url/maps"
    done | sort -n | awk 'END { printf "%.1f", $1 * 1000 }')
    report "$1" "$worst ms, the slowest of ten" "$worst < $max_search_ms"
}

list latest order=latest
list popular order=popular
list 'popular this week' "order=popular&since=$((now - 7 * 86400))"
list recommended recommend=true
search 'search, many matches' 迷宫
search 'search, no match' 没有这张地图
exit $missed
