#!/usr/bin/env bash
# long-chat-shots.sh OLD_PALACE NEW_PALACE [ASSETS]: plays one scroll through a long chat with
# two game binaries and compares their screenshots byte for byte. The first talk of role 1 is
# given 1,197 lines (its lines before the final question over and over, each question answered
# in turn with its three replies); the chat opens at the end and is dragged up six times by
# 6,000 units, a screenshot at the end and after each drag.
set -euo pipefail
old="$(realpath "$1")" new="$(realpath "$2")" assets="${3:-build/assets}"
src="$(cd "$(dirname "$0")/.." && pwd)"
assets="$(cd "$assets" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
python3 - "$src/content/data/Main.json" "$src/bench" > "$work/long.scenario" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from long_talk import long_talk_records
records = long_talk_records(json.load(open(sys.argv[1])), 1200)
print("settle\nexpect-view HomePage")
print("set-record UserData /RoleList/0/TalkList/0/TalkRecord " + json.dumps(records, separators=(",", ":")))
print("set-record UserData /RoleList/0/State -2\nrestart\nsettle\nopen ChatView 1 1\nsettle\nexpect-view ChatView\nwait 2\nshot end.png")
for k in range(1, 7):
    print("drag ChatView/TalkFrame 0 -1000\n" * 6 + "wait 3\nshot up%d.png" % k)
PY
status=0
for side in old new; do
  bin="$old"; [ "$side" = new ] && bin="$new"
  mkdir -p "$work/$side"
  printf 'settle\n' > "$work/first.scenario"
  (cd "$work/$side" && "$bin" --lang zh-CN --assets "$assets" --data-dir data --script "$work/first.scenario" > /dev/null 2>&1 &&
     "$bin" --lang zh-CN --assets "$assets" --data-dir data --script "$work/long.scenario" > log.txt 2>&1) ||
    { echo "$side: the scenario failed"; tail -3 "$work/$side/log.txt" 2>/dev/null; exit 1; }
done
for f in "$work"/old/*.png; do
  b="$(basename "$f")"
  if cmp -s "$f" "$work/new/$b"; then echo "same $b"; else echo "DIFFERENT $b"; status=1; fi
done
exit $status
