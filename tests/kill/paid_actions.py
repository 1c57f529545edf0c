#!/usr/bin/env python3
"""Every paid action, ended at every step: killed with SIGKILL, quit, or its screen closed.

    paid_actions.py PALACE ASSETS [NAME ...]   only the actions named, when any are

Each action of the table below is played on a data folder prepared for it (its `arrange` lines),
its screen reached (`reach`), then its own lines (`act`: the taps that pay or are paid). The game
is ended after each of those lines and at moments after the last one (the animation, the popup,
the prize turning), each way: `kill-now` (SIGKILL, nothing saved on the way out), the end of the
script (the game quits as a player's window close does), or the screen closed (Esc or its close
button) and then a quit. The game is then started once more, as a player would: a start settles
what a kill left owed. What the store holds then, on the action's ledger (gold, coins and the
records it touches), must be exactly what it held before the action or exactly what the whole
action leaves, never a part. The table of actions and steps tried is printed.
"""
import json, os, shutil, sqlite3, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

CLOCK = "clock 2024-03-07T10:00:00+08:00"
SIGN_IN = ["tap SignIn/Panel/btnClose", "settle"]
TASKS_TO_1 = ('[{"id": 101, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}, '
              '{"id": 102, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}, '
              '{"id": 103, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}, '
              '{"id": 104, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}, '
              '{"id": 1, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}]')
VASE_DONE = TASKS_TO_1[:-1] + ''.join(
    f', {{"id": {i}, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}}' for i in (2, 3, 105)) + \
    ', {"id": 4, "isFinish": true, "taskKind": 0, "selectStyle": 2, "selectStyleName": "pingA3", "unlockStyle": [0, 2]}' + ''.join(
    f', {{"id": {i}, "isFinish": true, "taskKind": 0, "selectStyle": 0, "selectStyleName": null, "unlockStyle": []}}' for i in (106, 107, 108, 109)) + ']'
PALACE_OPEN = ('{"CurTalkId": 1, "FriendProgress": 0, "IsBuy": 0, "IsGive": 0, "IsPlaySound": false, "IsShowInfo": false, '
               '"State": -2, "UpdateTime": 1709776800, "RoleId": 3, "OverNum": 0, "NextTime": 0, "TalkList": [{"TalkId": 1, "TalkRecord": [{"Index": 0, "Choose": -1, "IsHelp": 0, "IsHelp2": 0, "RoleTime": "", "PlayerTime": ""}]}]}')
ONE_POST = ('[{"RoleId": 1, "Talk_id": 2, "TalkRecord": {"Index": 0, "Choose": 100, "RoleTime": 1709773200, '
            '"PlayerTime": 0, "give_me": false}}]')
POST = "PalaceCircle/List/Viewport/Content/talk0/talk_dontai/zancomment"


def user(*ptrs):
    return [("UserData", p) for p in ptrs]


# name, arrange (records set before a restart), reach (to the action's screen), act (the action's
# own lines), close (the screen's own way out), the ledger compared (the record's entries the action
# makes, not the next action's: the palace's next story step runs on its own), and what the whole
# action pays (the change of gold and coins the complete action must show).
ACTIONS = [
    dict(name="palace task", arrange=[f"set-record UserData /RoleList/1 {PALACE_OPEN}", f"set-record UserData /finishTaskList {TASKS_TO_1}",
                                      "set-record UserData /coinNum 380"],
         reach=SIGN_IN + ["tap HomePage/Bottom/btnHouse", "wait 2", "settle"],
         act=["tap BuildPalace/taskbg/content/item1/actionBtn"], close="key Escape",
         ledger=user("/gold", "/coinNum", "/finishTaskList/5"), pays=(0, -40)),
    dict(name="style for coins", arrange=[f"set-record UserData /RoleList/1 {PALACE_OPEN}", f"set-record UserData /finishTaskList {VASE_DONE}",
                                          "set-record UserData /coinNum 100"],
         reach=SIGN_IN + ["tap HomePage/Bottom/btnHouse", "wait 2", "settle", "tap BuildPalace/taskbg/closeBtn", "settle",
                          "tap BuildPalace/targetMap/b1", "wait 1", "settle"],
         act=["tap BuildPalace/_colorPanel/content/style0", "wait 0.1", "tap BuildPalace/_colorPanel/btnOk"], close="tap BuildPalace/btnClose",
         ledger=user("/gold", "/coinNum", "/finishTaskList/8"), pays=(0, -60)),
    dict(name="story step reward", arrange=[f"set-record UserData /RoleList/1 {PALACE_OPEN}",
                                            "set-record UserData /finishTaskList " + TASKS_TO_1.split(", {\"id\": 103")[0] + "]",
                                            "set-record UserData /coinNum 0"],
         reach=SIGN_IN, act=["tap HomePage/Bottom/btnHouse", "wait 2", "settle", "tap UIGuideReward/Panel/confirmBtn"],
         close="key Escape", ledger=user("/gold", "/coinNum", "/finishTaskList/2"), pays=(0, 300)),
    dict(name="gold spin", arrange=[], reach=SIGN_IN + ["seed 7", "open Lottery", "settle"],
         act=["tap Lottery/btnStart"], close="tap Lottery/btnClose",
         ledger=user("/gold", "/coinNum", "/mapData", "/wheelPaid") + [("LotteryData", "/count"), ("LotteryData", "/owed")], pays=(8, 0)),
    dict(name="coin spin with a multiplier waiting", arrange=[],
         reach=SIGN_IN + ["seed 56", "open Lottery2", "settle", "tap Lottery2/btnStart", "wait 6", "settle"],
         act=["tap Lottery2/btnStart"], close="tap Lottery2/btnClose",
         ledger=user("/gold", "/coinNum", "/mapData", "/wheelPaid") + [("LotteryData", "/count2"), ("LotteryData", "/owed")], pays=(0, 100)),
    dict(name="chest", arrange=["set-record LotteryData /count 4", "set-record LotteryData /lastSpinDateString \"2024-03-07\""],
         reach=SIGN_IN + ["open Lottery", "settle"], act=["tap Lottery/rewards/reward0"], close="tap Lottery/btnClose",
         ledger=user("/gold", "/coinNum", "/wheelPaid") + [("LotteryData", "/lotteryRewards"), ("LotteryData", "/owed")], pays=(15, 0)),
    dict(name="circle like", arrange=[f"set-record UserData /friendData/FriendList {ONE_POST}", "set-record UserData /gold 100"],
         reach=SIGN_IN + ["open PalaceCircle", "settle"], act=[f"tap {POST}/zanBtn"], close="tap PalaceCircle/TitleBar/btn_back",
         ledger=user("/gold", "/coinNum", "/friendData/FriendList"), pays=(2, 0)),
    dict(name="circle answer", arrange=[f"set-record UserData /friendData/FriendList {ONE_POST}", "set-record UserData /gold 100"],
         reach=SIGN_IN + ["open PalaceCircle", "settle"],
         act=[f"tap {POST}/commentBtn", "tap PalaceCircle/choose_talk0/chooselayout/buttons/selectbtn0"],
         close="key Escape", ledger=user("/gold", "/coinNum", "/friendData/FriendList"), pays=(2, 0)),
    dict(name="case unlock", arrange=[], reach=SIGN_IN + ["open UICaseSelect", "settle"],
         act=["tap UICaseSelect/Panel/layout/case2/btnPlay"], close="key Escape",
         ledger=user("/gold", "/coinNum") + [("CaseData", "/lvRecord")], pays=(0, 0)),
    dict(name="chat reply", arrange=[], reach=["open ChatView 1 1", "settle", "wait 10"],
         act=["key Space", "settle", "key 1"], close="key Escape",
         ledger=user("/gold", "/coinNum", "/RoleList/0/TalkList/0/TalkRecord/1/Choose"), pays=(-2, 0)),
]
# After the action's last line, the game is also ended this long after it (seconds).
AFTER = [0.0, 0.1, 0.5, 1.5, 3.0, 7.0]
ENDS = ["kill", "quit", "close"]


def play(game, assets, folder, lines, timeout=120):
    script = os.path.join(folder, "run.scenario")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", XDG_STATE_HOME=os.path.join(folder, "state"))
    p = subprocess.run([game, "--lang", "zh-CN", "--assets", assets, "--data-dir", os.path.join(folder, "data"), "--script", script],
                       cwd=folder, env=env, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout + p.stderr


def ledger(folder, fields):
    db = sqlite3.connect(os.path.join(folder, "data", "settings.db"))
    got = {}
    for key, ptr in fields:
        row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
        v = json.loads(row[0]) if row else None
        for part in ptr.strip("/").split("/"):
            if v is None: break
            if isinstance(v, list):
                v = v[int(part)] if int(part) < len(v) else None
            else:
                v = v.get(part)
        got[key + ptr] = v
    damaged = [k for (k,) in db.execute("SELECT key FROM settings WHERE key LIKE '%.damaged%'")]
    db.close()
    return got, damaged


def one_case(game, assets, seed_dir, action, step, end):
    """Plays the action ended at `step` (an index into its lines, or a wait after the last) by
    `end`; returns the ledger after the next start and what went wrong, if anything."""
    folder = tempfile.mkdtemp(prefix="paid-")
    try:
        shutil.copytree(os.path.join(seed_dir, "data"), os.path.join(folder, "data"))
        lines = [CLOCK, "settle", "tolerant off"] + action["reach"]
        if isinstance(step, int):
            lines += action["act"][:step]
        else:
            lines += action["act"] + [f"wait {step}"]
        lines += {"kill": ["kill-now"], "quit": [], "close": [action["close"], "settle"]}[end]
        status, out = play(game, assets, folder, lines)
        if end == "kill" and status != -9:
            return None, f"expected the game killed by SIGKILL, it ended with status {status}: {out[-400:]}"
        if end != "kill" and status != 0:
            return None, f"the run failed (status {status}): {out[-600:]}"
        status, out = play(game, assets, folder, [CLOCK, "settle"])
        if status != 0:
            return None, f"the start after it failed: {out[-600:]}"
        got, damaged = ledger(folder, action["ledger"])
        if damaged:
            return None, f"damaged copies made: {damaged}"
        return got, None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def prepare(game, assets, action):
    folder = tempfile.mkdtemp(prefix="paid-seed-")
    lines = [CLOCK, "settle", "restart", "settle"] + action["arrange"] + (["restart", "settle"] if action["arrange"] else [])
    status, out = play(game, assets, folder, lines)
    if status != 0:
        sys.exit(f"{action['name']}: the folder could not be prepared: {out[-600:]}")
    return folder


def main():
    game, assets = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    chosen = [a for a in ACTIONS if len(sys.argv) <= 3 or a["name"] in sys.argv[3:]]
    failures = []
    rows = []
    with ThreadPoolExecutor(max_workers=int(os.environ.get("PAID_PARALLEL", "4"))) as pool:
        for action in chosen:
            seed = prepare(game, assets, action)
            steps = list(range(len(action["act"]))) + AFTER
            cases = [(s, e) for s in steps for e in ENDS]
            results = list(pool.map(lambda c: one_case(game, assets, seed, action, c[0], c[1]), cases))
            shutil.rmtree(seed, ignore_errors=True)
            before = results[cases.index((0, "quit"))][0]
            after = results[cases.index((AFTER[-1], "quit"))][0]
            name = action["name"]
            if before is None or after is None:
                failures += [f"{name}, {c}: {r[1]}" for c, r in zip(cases, results) if r[1]]
                continue
            gold_key, coin_key = "UserData/gold", "UserData/coinNum"
            paid = (after[gold_key] - before[gold_key], after[coin_key] - before[coin_key])
            if after == before:
                failures.append(f"{name}: the whole action changed nothing on its ledger")
            if paid != action["pays"]:
                failures.append(f"{name}: the whole action paid (gold, coins) {paid}, expected {action['pays']}")
            for (step, end), (got, err) in zip(cases, results):
                label = f"before {action['act'][step]}" if isinstance(step, int) else f"{step} s after the last line"
                if err:
                    verdict = "FAILED: " + err
                elif got == before:
                    verdict = "none"
                elif got == after:
                    verdict = "all"
                else:
                    diff = {k: (before[k], got[k], after[k]) for k in got if got[k] not in (before[k], after[k])}
                    verdict = f"PART (before, stored, whole): {diff}"
                rows.append((name, label, end, verdict))
                if not verdict in ("none", "all"):
                    failures.append(f"{name}, ended at {label} by {end}: {verdict}")
    width = max(len(r[0]) for r in rows) if rows else 10
    step_width = max(len(r[1]) for r in rows) if rows else 10
    print(f"{'action':<{width}}  {'ended before / at':<{step_width}}  {'how':<5}  left")
    for r in rows:
        print(f"{r[0]:<{width}}  {r[1]:<{step_width}}  {r[2]:<5}  {r[3]}")
    if failures:
        print("\n".join(["", "paid actions not kept whole:"] + failures))
        sys.exit(1)
    print(f"{len(rows)} endings of {len(chosen)} paid actions: each left none of its action or all of it")


main()
