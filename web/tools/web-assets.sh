#!/usr/bin/env bash
# web-assets.sh SRC DST: the desktop build's assets as the page ships them. Each PNG is
# recompressed without loss (optipng -o2: the same pixels in about a sixth fewer bytes, which
# the first visit's download needs); everything else is copied as it is. A file whose source did
# not change since the last run is left alone, so a rebuild only recompresses what changed.
set -euo pipefail
src="$(cd "$1" && pwd)" dst="$2"
mkdir -p "$dst"
dst="$(cd "$dst" && pwd)"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
(cd "$src" && find . -type f -print) | while IFS= read -r f; do
  s="$src/$f" d="$dst/$f" keep="$dst/.sources/$f"
  if [ -f "$d" ] && [ -f "$keep" ] && cmp -s "$s" "$keep"; then continue; fi
  mkdir -p "$(dirname "$d")" "$(dirname "$keep")"
  cp "$s" "$keep"
  cp "$s" "$d"
  case "$f" in *.png) printf '%s\0' "$d" >>"$list" ;; esac
done
# Files gone from the source go from the copy too.
(cd "$dst" && find . -path ./.sources -prune -o -type f -print) | while IFS= read -r f; do
  [ -e "$src/$f" ] || rm -f "$dst/$f" "$dst/.sources/$f"
done
[ -s "$list" ] && xargs -0 -P "$jobs" -n 8 optipng -quiet -o2 <"$list"
exit 0
