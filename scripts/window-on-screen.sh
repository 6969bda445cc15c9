# Shell functions of the scripts that look at a program's windows on a virtual screen (sourced).

# shown_window <class> [<id>]: the id of a window of the program whose X class is <class> (the
# executable's name) that is shown on the screen, other than <id>; nothing when there is none.
shown_window() {
  xwininfo -root -tree | awk -v class="(\"$1\"" -v other="${2:-}" \
    'index($0, class) && $1 ~ /^0x/ && $1 != other { print $1 }' | while read -r id; do
    xwininfo -id "$id" | grep -q "Map State: IsViewable" && echo "$id" && break
  done || true
}

# wait_for_window <class> <pid> <log> <tries>: prints the id of the program's window once it is
# shown, trying every 0.2 s. Fails if none comes, or if the program (<pid>) ends first; then what
# it printed into <log> is shown.
wait_for_window() {
  local class=$1 pid=$2 log=$3 tries=$4 window
  for _ in $(seq "$tries"); do
    window=$(shown_window "$class")
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$class ended before showing its window:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.2
  done
  echo "no window of $class appeared" >&2
  return 1
}
