#!/usr/bin/env python3
"""screens.py MAIN_JSON OUT_DIR: writes the scenarios the browser benchmark plays, natively and in
the page: each reaches one screen (home, a 300-line chat, the palace, the circle), then runs
frames for WAIT seconds of game time (a file per screen for WAIT 0 and 600, so that the cost of the
frames is the difference of the two runs over 36,000 frames)."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from long_talk import long_talk_records  # noqa: E402

main = json.load(open(sys.argv[1]))
out = sys.argv[2]
os.makedirs(out, exist_ok=True)

START = "clock 2024-03-07T10:00:00+08:00\nseed 1\nsettle\nrestart\nsettle\ntap SignIn/Panel/btnClose\nsettle\nexpect-view HomePage\n"

# Role 1's first talk given 310 lines, as the native chat benchmark's long talk.
records = long_talk_records(main, 310)

SCREENS = {
    "home": START,
    "chat300": START + "set-record UserData /RoleList/0/TalkList/0/TalkRecord " + json.dumps(records, separators=(",", ":")) +
               "\nset-record UserData /RoleList/0/State -2\nrestart\nsettle\nopen ChatView 1 1\nsettle\nexpect-view ChatView\nwait 2\n",
    # The palace opens once a second character has come (as after the first won talks).
    "palace": START + 'set-record UserData /RoleList/1 {"CurTalkId": 1, "FriendProgress": 0, "IsBuy": 0, "IsGive": 0, '
              '"IsPlaySound": false, "IsShowInfo": false, "State": -2, "UpdateTime": 1709776800, "RoleId": 3, "OverNum": 0, '
              '"NextTime": 0, "TalkList": []}\nset-record UserData /coinNum 100\nrestart\nsettle\ntap SignIn/Panel/btnClose\n'
              'settle\ntap HomePage/Bottom/btnHouse\nwait 3\nsettle\nexpect-view BuildPalace\n',
    "circle": START + "open PalaceCircle\nsettle\nexpect-view PalaceCircle\n",
}
for name, text in SCREENS.items():
    for wait in (0, 600):
        with open(os.path.join(out, f"bench-{name}-{wait}.scenario"), "w") as f:
            f.write(text + (f"wait {wait}\n" if wait else ""))
print(len(records), "lines in the long chat")
