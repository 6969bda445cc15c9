#!/usr/bin/env bash
# Opens each program N times (default 30) on the offscreen platform beside a bare window of the
# same toolkit, and prints the median wall time and median peak memory of each, with the ratios to
# the bare window: bench/startup.sh <build folder> [runs]. Processor time (user and system) is
# shown beside the wall time: on a busy machine it is the steadier figure. The programs take
# turns, so that load slows them alike. Needs GNU time for the peak memory.
#
# The programs keep their histories in a data folder; here it is a temporary one, empty for the
# rows "slantcalc" and "rebarcalc", and holding a 1 MB history for every log (six in slantcalc,
# four in rebarcalc) for the rows "slant+kept" and "rebar+kept".
set -euo pipefail
build=${1:?usage: bench/startup.sh <build folder> [runs]}
runs=${2:-30}
programs=(bare slantcalc rebarcalc slant+kept rebar+kept)
export QT_QPA_PLATFORM=offscreen
samples=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$samples" "$samples.peak" "$samples.time" "$data"' EXIT

# A history of 1 MB: Windows-1251 result lines with CR LF breaks.
line=$'\xCA\xEB\xE0\xF1\xF1 \xE1\xE5\xF2\xEE\xED\xE0 \xC220, Q = 12\xA0423,5 \xEA\xE3\r'
for name in slantcalc rebarcalc; do
  mkdir -p "$data/kept/startup_$name/recovery"
  for memo in 1 2 3 4 5 6; do
    { LC_ALL=C yes "$line" || true; } | head -c 1048576 >"$data/kept/startup_$name/recovery/Memo$memo.txt"
  done
done

# The program of a row, and the data folder it starts with.
binary() { echo "$build/bench/startup/startup_${1/+kept/calc}"; }
data_home() { [[ $1 == *+kept ]] && echo "$data/kept" || echo "$data/empty"; }

for program in "${programs[@]}"; do  # once each, to bring the files into the page cache
  XDG_DATA_HOME=$(data_home "$program") "$(binary "$program")" 2>/dev/null
done
TIMEFORMAT='%3R %3U %3S'
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    { time XDG_DATA_HOME=$(data_home "$program") /usr/bin/time -f %M -o "$samples.peak" \
      "$(binary "$program")" >/dev/null 2>&1; } 2>"$samples.time"
    read -r wall user system <"$samples.time"
    echo "$program $wall $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }') \
      $(tail -n 1 "$samples.peak")" >>"$samples"
  done
done

# The median of column <column> (2 wall seconds, 3 processor seconds, 4 peak kB) of one program.
median() {
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$samples" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-10s %8s %6s %8s %6s %9s %6s\n' window "wall ms" ratio "cpu ms" ratio "peak kB" ratio
for program in "${programs[@]}"; do
  awk -v p="$program" -v w="$(median "$program" 2)" -v c="$(median "$program" 3)" \
    -v k="$(median "$program" 4)" -v bw="$(median bare 2)" -v bc="$(median bare 3)" \
    -v bk="$(median bare 4)" \
    'BEGIN { printf "%-10s %8.1f %6.2f %8.1f %6.2f %9d %6.2f\n", p, w * 1000, w / bw, c * 1000, c / bc, k, k / bk }'
done
