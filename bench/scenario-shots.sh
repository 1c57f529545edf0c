#!/usr/bin/env bash
# scenario-shots.sh OLD_PALACE OLD_ASSETS NEW_PALACE NEW_ASSETS [OUT]: plays every scenario that
# takes screenshots (a `shot` line) with two builds (game and assets), each in a fresh folder:
# scenarios/*.scenario headless, scenarios/window/*.scenario in a window on a virtual X screen (as
# ctest plays them; skipped without xvfb-run), and compares each pair of screenshots pixel by pixel
# (ImageMagick's `compare`): "same NAME", or "DIFFERENT NAME: N pixels" with a picture of the
# differences in OUT (default: a temporary folder, kept). Exits 1 when a scenario failed with
# either build, a screenshot is missing or one differs. Not a benchmark: the check that a change
# of pictures, of the picture path or of drawing leaves the screens alone.
set -uo pipefail
old="$(realpath "$1")" oldAssets="$(realpath "$2")" new="$(realpath "$3")" newAssets="$(realpath "$4")"
src="$(cd "$(dirname "$0")/.." && pwd)"
out="${5:-$(mktemp -d)}"
mkdir -p "$out"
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
    bin="$old" assets="$oldAssets"
    [ "$side" = new ] && bin="$new" assets="$newAssets"
    dir="$out/$name/$side"
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && "${play[@]}" "$bin" --lang zh-CN --assets "$assets" --data-dir data --script "$scenario" "${extra[@]}" \
      > log.txt 2>&1) || { echo "FAILED $name ($side): see $dir/log.txt"; status=1; }
  done
  while IFS= read -r -d '' shot; do
    rel="${shot#"$out/$name/old/"}"
    other="$out/$name/new/$rel"
    if [ ! -e "$other" ]; then echo "MISSING $name/$rel"; status=1; continue; fi
    diff="$out/$name/diff-${rel//\//-}"
    pixels="$(compare -metric AE "$shot" "$other" "$diff" 2>&1 >/dev/null)"
    if [ "$pixels" = 0 ]; then echo "same $name/$rel"; rm -f "$diff"
    else echo "DIFFERENT $name/$rel: $pixels pixels"; status=1; fi
  done < <(find "$out/$name/old" -name '*.png' -print0)
done
echo "screenshots and differences in $out"
exit $status
