#!/usr/bin/env bash
# The game started as a player starts it, under a virtual X display with a window manager
# (openbox): the window comes back where it was left over five launches, has its icon and its
# title in the player's script, a second start raises the first window, and the starts that
# cannot go on (no display, a read-only or full data folder, no assets) exit with 2 and, where
# there is a display, say why in a message box. Screenshots of the boxes go to OUT.
#
# window-start.sh PALACE ASSETS OUT   (run inside xvfb-run)
set -euo pipefail
palace="$1" assets="$2" out="$3"
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
export XDG_STATE_HOME="$work/state"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }

# start DATA_DIR [options...]: the game in the background; sets game_pid and game_window.
start() {
  local data="$1"; shift
  "$palace" --assets "$assets" --data-dir "$data" --fps 30 "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  game_window=""
  for _ in $(seq 100); do
    game_window="$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)"
    [ -n "$game_window" ] && break
    sleep 0.1
  done
  [ -n "$game_window" ] || { echo "FAIL: no window from the game"; cat "$work/game.log"; exit 1; }
}
# The client area's place and size as the X server has it.
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x","y","w"x"h}'
}
# Ends the game as closing its window does (SDL turns SIGTERM into a quit) and checks its status.
quit() {
  kill -TERM "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  [ "$status" = 0 ] || { fail "the game ended with $status"; cat "$work/game.log"; }
}

# --- Five launches: the window opens where the last one was left, never a title bar lower.
data="$work/data"
places=()
for launch in 1 2 3 4 5; do
  start "$data"
  sleep 1.5  # the window manager's placing and the game's fit on the screen
  places+=("$(client_rect "$game_window")")
  if [ "$launch" = 1 ]; then
    # The icon, from the game's own 128-pixel one.
    xprop -id "$game_window" _NET_WM_ICON >"$work/icon.txt"
    icon="$(head -c 200 "$work/icon.txt")"
    case "$icon" in *"Icon (128 x 128)"* | *"= 128, 128,"*) ;; *) fail "no 128x128 _NET_WM_ICON: $icon" ;; esac
  fi
  quit
  if [ "$launch" = 1 ]; then
    # The log's first lines name what the window got.
    for line in "] video driver x11" "] renderer " "] window 549x976" "] audio driver dummy" "] text input off"; do
      grep -qF "$line" "$work/state/palace/palace.log" || fail "the log lacks '$line'"
    done
  fi
done
echo "client rects over five launches: ${places[*]}"
for p in "${places[@]:1}"; do [ "$p" = "${places[0]}" ] || fail "the window moved between launches: ${places[*]}"; done

# --- The titles of the first frame, legacy and EWMH, in each script.
for case in "zh_CN.UTF-8|宫廷密语" "zh_TW.UTF-8|宮廷密語"; do
  locale="${case%%|*}" title="${case##*|}"
  LANG="$locale" start "$work/data-$locale"
  for prop in WM_NAME _NET_WM_NAME; do
    got="$(LC_ALL=C.UTF-8 xprop -id "$game_window" "$prop")"
    case "$got" in *"\"$title\""*) ;; *) fail "$locale $prop: $got" ;; esac
  done
  quit
done

# --- A second start on the same folder raises the first window instead of opening a second.
start "$data"
first_pid=$game_pid first_window=$game_window
start "$work/data-other"  # another game, over the first and focused
other_pid=$game_pid
sleep 1
[ "$(xdotool getactivewindow)" = "$game_window" ] || fail "the other game's window is not the active one"
status=0
"$palace" --assets "$assets" --data-dir "$data" >"$work/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second start ended with $status"
grep -q "its window was raised" "$work/second.log" || fail "the second start did not say it raised the first: $(cat "$work/second.log")"
raised=""
for _ in $(seq 30); do
  [ "$(xdotool getactivewindow)" = "$first_window" ] && { raised=yes; break; }
  sleep 0.1
done
[ -n "$raised" ] || fail "the first game's window was not raised"
import -window root "$out/second-start-raised.png"
game_pid=$other_pid quit
game_pid=$first_pid quit

# --- Starts that cannot go on: status 2, the reason on stderr and in a message box.
# The game's message box among the window manager's clients (its title in either script).
message_box() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    if LC_ALL=C.UTF-8 xprop -id "$w" _NET_WM_WINDOW_TYPE _NET_WM_NAME 2>/dev/null | tr '\n' ' ' |
      grep -q '_NET_WM_WINDOW_TYPE_DIALOG.*"\(宫廷密语\|宮廷密語\)"'; then
      echo "$w"
      return
    fi
  done
}
# refused NAME STDERR_PART COMMAND...: runs the command, screenshots the box it shows and answers it.
refused() {
  local name="$1" says="$2"; shift 2
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local box=""
  for _ in $(seq 100); do
    box="$(message_box)"
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$box" ]; then
    sleep 0.5
    import -window root "$out/$name.png"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
  else
    import -window root "$out/$name-no-box.png"
    fail "$name: no message box: $(cat "$work/$name.log")"
  fi
  local status=0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null && fail "$name: the game did not end after the box was answered"
  wait "$pid" || status=$?
  [ "$status" = 2 ] || fail "$name: status $status, expected 2"
  grep -q "$says" "$work/$name.log" || fail "$name: stderr lacks '$says': $(cat "$work/$name.log")"
}
mkdir -p "$work/ro" "$work/full"
refused read-only "cannot make the lock file $work/ro/palace.lock: Read-only file system" \
  unshare -m sh -c "mount -t tmpfs -o ro,size=1m none '$work/ro' && exec '$palace' --assets '$assets' --data-dir '$work/ro'"
refused disk-full "the disk of the data folder $work/full is full" \
  unshare -m sh -c "mount -t tmpfs -o size=256k none '$work/full' && { dd if=/dev/zero of='$work/full/fill' bs=4k 2>/dev/null || true; } && exec '$palace' --assets '$assets' --data-dir '$work/full'"
refused no-assets "no game assets in $work/no-assets" "$palace" --assets "$work/no-assets" --data-dir "$work/data-assets"
refused no-assets-zh-CN "no game assets in $work/no-assets" \
  env LANG=zh_CN.UTF-8 "$palace" --assets "$work/no-assets" --data-dir "$work/data-assets"

# --- No display at all: said on stderr, status 2, and no game left running unseen.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$palace" --assets "$assets" --data-dir "$work/data-nodisplay" >"$work/nodisplay.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "without a display: status $status, expected 2"
grep -q "no display to open a window on" "$work/nodisplay.log" || fail "without a display: $(cat "$work/nodisplay.log")"
# A scenario still plays without a display, and headless runs need none.
printf 'settle\n' >"$work/one.scenario"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$palace" --assets "$assets" --data-dir "$work/data-script" --script "$work/one.scenario" \
  >"$work/script.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "a scenario without a display: status $status: $(tail -5 "$work/script.log")"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "window start checks passed"
