#!/usr/bin/env bash
# scenario-shots.sh OLD_PALACE NEW_PALACE [ASSETS]: plays every scenario that takes screenshots
# (a `shot` line) with two game binaries, each in a fresh folder, and compares the screenshots
# byte for byte: scenarios/*.scenario headless, scenarios/window/*.scenario in a window on a
# virtual X screen (as ctest plays them; skipped without xvfb-run). Prints one line per scenario
# and exits 1 when a scenario failed with either binary or a screenshot differs.
set -uo pipefail
old="$(realpath "$1")" new="$(realpath "$2")"
src="$(cd "$(dirname "$0")/.." && pwd)"
assets="$(cd "${3:-$src/build/assets}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
windowed=()
command -v xvfb-run >/dev/null && windowed=("$src"/scenarios/window/*.scenario)
for scenario in "$src"/scenarios/*.scenario "${windowed[@]}"; do
  grep -q '^shot ' "$scenario" || continue
  name="$(basename "$scenario" .scenario)"
  play=() extra=()
  if [ "$(basename "$(dirname "$scenario")")" = window ]; then
    play=(env SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x1024x24")
    extra=(--window --fps=30)
  fi
  for side in old new; do
    bin="$old"; [ "$side" = new ] && bin="$new"
    mkdir -p "$work/$side/$name"
    (cd "$work/$side/$name" && "${play[@]}" "$bin" --lang zh-CN --assets "$assets" --data-dir "$work/$side/$name/data" \
      --script "$scenario" "${extra[@]}" >"$work/$side/$name.log" 2>&1) || { echo "$name: failed with the $side binary"; status=1; }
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
