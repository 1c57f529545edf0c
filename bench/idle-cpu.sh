#!/usr/bin/env bash
# CPU the windowed game uses while nobody touches it: the game in a 580 x 1032 window (a
# 1920 x 1080 virtual X screen, the size the game picks for it) on the home page of a warm data
# folder, its CPU seconds (user + system, /proc/PID/stat) over SECONDS wall seconds after the
# page has settled, printed as cores. Every OPTIONS run is measured in the same session, so
# several binaries or options compare side by side.
#   bench/idle-cpu.sh BUILD_DIR [SECONDS] [-- PALACE [ARGS...]] ...
#   e.g. bench/idle-cpu.sh build 20 -- build/palace -- build/palace --fps 30 -- /tmp/old-palace
set -euo pipefail
build="${1:?build folder}"; shift
seconds="${1:-20}"; [ $# -gt 0 ] && shift
runs=()
if [ $# -eq 0 ]; then runs=("$build/palace"); fi
while [ $# -gt 0 ]; do
  [ "$1" = "--" ] && { shift; continue; }
  one=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do one+=("$1"); shift; done
  runs+=("${one[*]}")
done

work="$(mktemp -d)"
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A data folder past the first launch (its story), on the home page.
printf 'settle\n' > "$work/first.scenario"
printf 'settle\nexpect-view HomePage\n' > "$work/home.scenario"
export SDL_AUDIODRIVER=dummy
"$build/palace" --assets "$build/assets" --data-dir "$work/data" --script "$work/first.scenario" >/dev/null 2>&1
"$build/palace" --assets "$build/assets" --data-dir "$work/data" --script "$work/home.scenario" >/dev/null 2>&1

display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
sleep 1
export DISPLAY="$display"
unset SDL_VIDEODRIVER

ticks="$(getconf CLK_TCK)"
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

for run in "${runs[@]}"; do
  read -r -a cmd <<< "$run"
  cp -r "$work/data" "$work/data-run"
  "${cmd[0]}" --assets "$build/assets" --data-dir "$work/data-run" "${cmd[@]:1}" >/dev/null 2>&1 &
  pid=$!
  sleep 6  # start, loading cover, the home page settled
  size="$(xwininfo -root -tree 2>/dev/null | grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | grep -v '^1920x1080' | head -1 || true)"
  a="$(cpu "$pid")"
  sleep "$seconds"
  b="$(cpu "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$work/data-run"
  awk -v a="$a" -v b="$b" -v s="$seconds" -v r="$run" -v w="$size" \
    'BEGIN { printf "%-40s window %-16s %.2f CPU s over %d s: %.3f cores\n", r, w, b - a, s, (b - a) / s }'
done
