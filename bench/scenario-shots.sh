#!/usr/bin/env bash
# scenario-shots.sh OLD_PALACE NEW_PALACE [ASSETS]: plays every scenario that takes screenshots
# (scenarios/*.scenario with a `shot` line) headless with two game binaries, each in a fresh
# folder, and compares the screenshots byte for byte. Prints one line per scenario and exits 1
# when a scenario failed with either binary or a screenshot differs.
set -uo pipefail
old="$(realpath "$1")" new="$(realpath "$2")"
src="$(cd "$(dirname "$0")/.." && pwd)"
assets="$(cd "${3:-$src/build/assets}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for scenario in "$src"/scenarios/*.scenario; do
  grep -q '^shot ' "$scenario" || continue
  name="$(basename "$scenario" .scenario)"
  for side in old new; do
    bin="$old"; [ "$side" = new ] && bin="$new"
    mkdir -p "$work/$side/$name"
    (cd "$work/$side/$name" && "$bin" --lang zh-CN --assets "$assets" --data-dir "$work/$side/$name/data" --script "$scenario" \
      >"$work/$side/$name.log" 2>&1) || { echo "$name: failed with the $side binary"; status=1; }
  done
  shots=0 differ=0
  while IFS= read -r -d '' f; do
    rel="${f#"$work/old/$name/"}"
    shots=$((shots + 1))
    cmp -s "$f" "$work/new/$name/$rel" || { echo "$name: $rel differs"; differ=$((differ + 1)); }
  done < <(find "$work/old/$name" -name '*.png' -print0)
  newshots="$(find "$work/new/$name" -name '*.png' | wc -l)"
  [ "$newshots" -ne "$shots" ] && { echo "$name: $shots screenshots before, $newshots after"; status=1; }
  [ "$differ" -gt 0 ] && status=1
  echo "$name: $shots screenshots, $differ differ"
done
exit $status
