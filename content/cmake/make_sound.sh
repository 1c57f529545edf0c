#!/bin/bash
# Turns one sound recipe (content/sounds/<name>.sound) into an MP3.
# Usage: make_sound.sh <recipe> <out.mp3> <work-dir>
# The recipe format is described in content/sounds/README.md.
set -euo pipefail
# Repeatable (fixed random seeds) and without dither: two builds give the same bytes.
export SOX_OPTS="-R -D"

recipe=$1
out=$2
work=$3
rate=44100
F="-e floating-point -b 32"   # intermediate files are float, so mixing never clips

rm -rf "$work"
mkdir -p "$work" "$(dirname "$out")"

calc() { awk "BEGIN { printf \"%.4f\", $* }"; }

cursor=0        # where the next event of the current track starts, in seconds
beat=0.25       # seconds per beat of a note list
length=""       # loop length; empty for a one-shot effect
effects=""      # final effect chain
inst=pluck gain=0 ring=1.0
events=()       # "file start gain" triples, mixed at the end
n=0

# Puts a rendered wav on the time line at the cursor of the current track.
place() {
  events+=("$1 $2 $3")
}

seglen() { soxi -D "$1"; }

render_note() {  # $1 = note or chord (D4+A4), $2 = start
  local chord=$1 start=$2 tone parts=()
  IFS='+' read -ra parts <<<"$chord"
  for tone in "${parts[@]}"; do
    n=$((n + 1))
    local f="$work/e$n.wav"
    case $inst in
      pluck) sox -V1 -n -r $rate -c 1 "$f" synth "$ring" pluck "$tone" fade 0 "$ring" "$(calc "$ring*0.5")" ;;
      *)     sox -V1 -n -r $rate -c 1 "$f" synth "$ring" "$inst" "$tone" fade q 0.01 "$ring" "$(calc "$ring*0.7")" ;;
    esac
    place "$f" "$start" "$gain"
  done
}

while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  read -r word rest <<<"$line" || true
  [ -z "${word:-}" ] && continue
  case $word in
    length)  length=$rest ;;
    beat)    beat=$rest ;;
    effects) effects=$rest ;;
    track)
      cursor=0 inst=pluck gain=0 ring=1.0
      for opt in $rest; do
        case $opt in
          gain=*) gain=${opt#gain=} ;;
          ring=*) ring=${opt#ring=} ;;
          *=*) echo "$recipe: unknown track option $opt" >&2; exit 1 ;;
          *) inst=$opt ;;
        esac
      done ;;
    at)   cursor=$rest ;;
    wait) cursor=$(calc "$cursor + $rest") ;;
    notes)
      for tok in $rest; do
        tone=${tok%%:*}
        beats=1
        [ "$tok" != "$tone" ] && beats=${tok#*:}
        [ "$tone" != "-" ] && render_note "$tone" "$cursor"
        cursor=$(calc "$cursor + $beats * $beat")
      done ;;
    sox)
      n=$((n + 1)); f="$work/e$n.wav"
      # shellcheck disable=SC2086
      sox -V1 -n -r $rate -c 1 "$f" $rest
      place "$f" "$cursor" "$gain"
      cursor=$(calc "$cursor + $(seglen "$f")") ;;
    voice)
      n=$((n + 1)); f="$work/e$n.wav"
      read -r variant speed pitch text <<<"$rest"
      espeak-ng -v "cmn+$variant" -s "$speed" -p "$pitch" -w "$work/v$n.wav" "$text"
      # espeak leaves long silences around a line; cut them.
      sox -V1 "$work/v$n.wav" -r $rate -c 1 "$f" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1
      place "$f" "$cursor" "$gain"
      cursor=$(calc "$cursor + $(seglen "$f")") ;;
    *) echo "$recipe: unknown line '$word'" >&2; exit 1 ;;
  esac
done <"$recipe"

[ ${#events[@]} -eq 0 ] && { echo "$recipe: no sound in recipe" >&2; exit 1; }

# Shift every event to its start and mix them at their own gain.
inputs=()
i=0
for ev in "${events[@]}"; do
  read -r f start g <<<"$ev"
  i=$((i + 1))
  sox -V1 "$f" $F "$work/p$i.wav" pad "$start" 0 gain "$g"
  inputs+=(-v 0.25 "$work/p$i.wav")   # headroom; the end result is normalised
done
if [ $i -eq 1 ]; then
  sox -V1 -v 0.5 "$work/p1.wav" $F "$work/mix.wav"
else
  sox -V1 -m "${inputs[@]}" $F "$work/mix.wav"
fi

# shellcheck disable=SC2086
sox -V1 "$work/mix.wav" $F "$work/fx.wav" $effects

if [ -n "$length" ]; then
  # A loop: whatever rings past the loop end is folded back onto its start.
  sox -V1 "$work/fx.wav" $F "$work/head.wav" trim 0 "$length" pad 0 "$length"
  sox -V1 "$work/head.wav" $F "$work/head2.wav" trim 0 "$length"
  total=$(seglen "$work/fx.wav")
  if awk "BEGIN { exit !($total > $length + 0.01) }"; then
    sox -V1 "$work/fx.wav" $F "$work/tail.wav" trim "$length"
    sox -V1 -m -v 1 "$work/head2.wav" -v 1 "$work/tail.wav" $F "$work/loop.wav" trim 0 "$length"
  else
    cp "$work/head2.wav" "$work/loop.wav"
  fi
  sox -V1 "$work/loop.wav" -e signed -b 16 "$work/final.wav" norm -3
else
  sox -V1 "$work/fx.wav" -e signed -b 16 "$work/final.wav" norm -1
fi

lame --quiet -m m -b 64 "$work/final.wav" "$out.tmp"
mv "$out.tmp" "$out"
if [ -z "${KEEP_SOUND_WORK:-}" ]; then rm -rf "$work"; fi
