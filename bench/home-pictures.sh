#!/usr/bin/env bash
# home-pictures.sh [BUILD]: the pictures a second launch reads on its way to the home page,
# traced with strace. Prints each picture file once (below the asset folder) to stdout and, on
# stderr, how many were opened more than once. The boot benchmark decodes this list as the
# bare work of a launch: regenerate bench/home-pictures.txt when the home page changes:
#   bench/home-pictures.sh build > bench/home-pictures.txt
set -euo pipefail
build="${1:-build}"
build="$(cd "$build" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'settle\n' > "$work/first.scenario"
printf 'settle\nexpect-view HomePage\nexpect-inactive UILoading\n' > "$work/home.scenario"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$build/palace" --assets "$build/assets" --data-dir "$work/data" --script "$work/first.scenario" > /dev/null 2>&1
strace -f -e trace=openat -o "$work/trace" "$build/palace" --assets "$build/assets" --data-dir "$work/data" \
    --script "$work/home.scenario" > /dev/null 2>&1
assets="$build/assets/"
grep -o "\"$assets[^\"]*\.png\"" "$work/trace" | tr -d '"' | sed "s|^$assets||" > "$work/opened"
sort -u "$work/opened"
echo "pictures opened: $(wc -l < "$work/opened"), distinct: $(sort -u "$work/opened" | wc -l)" >&2
