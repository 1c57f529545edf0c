#!/usr/bin/env bash
# scenario-shots.sh OLD_PALACE OLD_ASSETS NEW_PALACE NEW_ASSETS [OUT]: plays every scenario that
# takes screenshots with two builds (game and assets) and compares each pair of screenshots pixel
# by pixel (ImageMagick's `compare`): "same NAME", or "DIFFERENT NAME: N pixels" with a picture of
# the differences in OUT (default: a temporary folder, kept when something differs). Not a
# benchmark: the check that a change of pictures or of the picture path leaves the screens alone.
set -uo pipefail
old="$(realpath "$1")" oldAssets="$(realpath "$2")" new="$(realpath "$3")" newAssets="$(realpath "$4")"
src="$(cd "$(dirname "$0")/.." && pwd)"
out="${5:-$(mktemp -d)}"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for scenario in "$src"/scenarios/*.scenario; do
  grep -q '^shot ' "$scenario" || continue
  name="$(basename "$scenario" .scenario)"
  for side in old new; do
    bin="$old" assets="$oldAssets"
    [ "$side" = new ] && bin="$new" assets="$newAssets"
    dir="$out/$name/$side"
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && "$bin" --lang zh-CN --assets "$assets" --data-dir data --script "$scenario" > log.txt 2>&1) ||
      { echo "FAILED $name ($side): see $dir/log.txt"; status=1; }
  done
  for shot in "$out/$name/old"/*.png; do
    [ -e "$shot" ] || continue
    b="$(basename "$shot")"
    if [ ! -e "$out/$name/new/$b" ]; then echo "MISSING $name/$b"; status=1; continue; fi
    pixels="$(compare -metric AE "$shot" "$out/$name/new/$b" "$out/$name/diff-$b" 2>&1 >/dev/null)"
    if [ "$pixels" = 0 ]; then echo "same $name/$b"; rm -f "$out/$name/diff-$b"
    else echo "DIFFERENT $name/$b: $pixels pixels"; status=1; fi
  done
done
echo "screenshots and differences in $out"
exit $status
