#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens each program N times (default 30) on the offscreen platform beside a bare window of the
# same toolkit, and prints the median wall time and median peak memory of each, with the ratios to
# the bare window: bench/startup.sh <build folder> [runs]. Processor time (user and system) is
# shown beside the wall time: on a busy machine it is the steadier figure. The programs take
# turns, so that load slows them alike. Needs GNU time for the peak memory.
#
# The programs keep their histories in a data folder; here it is a temporary one, empty for the
# rows "slantcalc" and "rebarcalc", and holding a history of 1 MB or 8 MB for every log (six in
# slantcalc, four in rebarcalc) for the rows "slant+1MB", "rebar+8MB" and so on. A start ends when
# the window has answered a key; the last column of a row with kept histories is its wall time
# over that of the same program with none. The rows "… whole" run on until every history is whole
# in its box (fewer runs: they take seconds); the peak memory they add over the start with none,
# per megabyte of history, closes the table.
set -euo pipefail
build=${1:?usage: bench/startup.sh <build folder> [runs]}
runs=${2:-30}
programs=(bare slantcalc rebarcalc slant+1MB rebar+1MB slant+8MB rebar+8MB)
whole=(slant+8MB rebar+8MB)
export QT_QPA_PLATFORM=offscreen
samples=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$samples" "$samples.peak" "$samples.time" "$data"' EXIT

# Histories of 1 MB and 8 MB: Windows-1251 result lines with CR LF breaks.
line=$'\xCA\xEB\xE0\xF1\xF1 \xE1\xE5\xF2\xEE\xED\xE0 \xC220, Q = 12\xA0423,5 \xEA\xE3\r'
for mb in 1 8; do
  for name in slantcalc rebarcalc; do
    mkdir -p "$data/${mb}MB/startup_$name/recovery"
    for memo in 1 2 3 4 5 6; do
      { LC_ALL=C yes "$line" || true; } | head -c $((mb * 1048576)) \
        >"$data/${mb}MB/startup_$name/recovery/Memo$memo.txt"
    done
  done
done

# The program of a row, the data folder it starts with, and its program with no histories.
own() { case $1 in slant*) echo slantcalc ;; rebar*) echo rebarcalc ;; *) echo bare ;; esac; }
binary() { echo "$build/bench/startup/startup_$(own "$1")"; }
data_home() { [[ $1 == *+* ]] && echo "$data/${1#*+}" || echo "$data/empty"; }
# One start of row $1 ($2: the environment's STARTUP_UNTIL), its sample appended under name $3.
sample() {
  { time STARTUP_UNTIL=$2 XDG_DATA_HOME=$(data_home "$1") /usr/bin/time -f %M \
    -o "$samples.peak" "$(binary "$1")" >/dev/null 2>&1; } 2>"$samples.time"
  read -r wall user system <"$samples.time"
  echo "$3 $wall $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }') \
    $(tail -n 1 "$samples.peak")" >>"$samples"
}

for program in "${programs[@]}"; do  # once each, to bring the files into the page cache
  XDG_DATA_HOME=$(data_home "$program") "$(binary "$program")" 2>/dev/null
done
TIMEFORMAT='%3R %3U %3S'
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do sample "$program" key "$program"; done
done
for ((i = 0; i < (runs + 5) / 6; i++)); do
  for program in "${whole[@]}"; do sample "$program" restored "$program-whole"; done
done

# The median of column <column> (2 wall seconds, 3 processor seconds, 4 peak kB) of one program.
median() {
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$samples" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-15s %8s %6s %8s %6s %9s %6s %6s\n' window "wall ms" ratio "cpu ms" ratio "peak kB" ratio \
  "/ none"
for program in "${programs[@]}" "${whole[@]/%/-whole}"; do
  awk -v p="$program" -v w="$(median "$program" 2)" -v c="$(median "$program" 3)" \
    -v k="$(median "$program" 4)" -v bw="$(median bare 2)" -v bc="$(median bare 3)" \
    -v bk="$(median bare 4)" -v ow="$(median "$(own "$program")" 2)" \
    'BEGIN { printf "%-15s %8.1f %6.2f %8.1f %6.2f %9d %6.2f", p, w * 1000, w / bw, c * 1000, c / bc, k, k / bk
             if (p ~ /\+/) printf " %6.2f", w / ow
             printf "\n" }'
done
for program in "${whole[@]}"; do
  logs=$([[ $program == slant* ]] && echo 6 || echo 4)
  awk -v p="$program" -v k="$(median "$program-whole" 4)" -v n="$(median "$(own "$program")" 4)" \
    -v mb=$((logs * 8)) \
    'BEGIN { printf "%s: %.1f MB of memory per MB of history, whole\n", p, (k - n) / 1024 / mb }'
done
