#!/usr/bin/env python3
"""The ledger of scripts/kill-test's play through every screen, checked after each run (killed
or ended): the coins and gold the store holds are exactly the seed's plus what its records show
won, less what they show bought.

    ledger.py STATE STORE OUT TABLE   prints "tasks T steps S styles Y prizes P posts C cases K"
                                      and the next run's vase style and case, or fails naming
                                      the mismatch

STATE is this folder's ledger between runs (JSON, made on the first call): the wheel prizes seen
by number, the coins paid for styles, the previous run's task records and case unlocks. OUT is the
run's output, whose "record KEY JSON" lines are the stored records printed after each wheel prize
and case unlock. TABLE is the palace's task table (House.json).
"""
import json, os, sqlite3, sys

GOLD0, COINS0 = 100, 5000   # tests/kill/shop-seed.scenario
CIRCLE_PAY = 2              # gold for each like and each answer

state_path, store, out_path, table_path = sys.argv[1:5]
state = json.load(open(state_path)) if os.path.exists(state_path) else \
    {"prizes": {}, "styleCoins": 0, "tasks": {}, "cases": [], "styleBuys": 0, "styleAds": 0}
table = {t["id"]: t for t in json.load(open(table_path, encoding="utf-8"))["MapTaskData"]}

def fail(msg):
    sys.exit("ledger: " + msg)

db = sqlite3.connect(store)
ok = db.execute("PRAGMA integrity_check").fetchone()[0]
if ok != "ok": fail("integrity check: " + ok)
bad = [k for (k,) in db.execute("SELECT key FROM settings WHERE key LIKE '%.damaged%'")]
if bad: fail("damaged copies made: " + ", ".join(bad))
def record(key):
    row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
    if row is None: return None
    try: return json.loads(row[0])
    except ValueError as e: fail(key + " does not read: " + str(e))
user, wheels, cases = record("UserData"), record("LotteryData"), record("CaseData")
if user is None: fail("no player record")

# Wheel prizes by number: printed after each prize's save, and the one the store keeps now.
prizes = state["prizes"]
def know(owed):
    if not owed or owed["seq"] <= 0: return
    s = str(owed["seq"])
    if s in prizes and prizes[s] != owed:
        fail(f"wheel prize {s} was {prizes[s]}, the store now says {owed}")
    prizes[s] = owed
printed_cases = None
for line in open(out_path, encoding="utf-8", errors="replace"):
    if line.startswith("record LotteryData {"):
        know(json.loads(line.split(" ", 2)[2])["owed"])
    elif line.startswith("record CaseData {"):
        printed_cases = json.loads(line.split(" ", 2)[2])["lvRecord"]
if wheels: know(wheels["owed"])
paid = user.get("wheelPaid", 0)
seq = wheels["owed"]["seq"] if wheels else 0
if paid > seq: fail(f"the player record paid wheel prize {paid}, the wheels drew only {seq}")
missing = [s for s in range(1, paid + 1) if str(s) not in prizes]
if missing: fail(f"wheel prizes {missing} were paid but never seen")

# The palace: each entry recorded once; a style chosen again for coins is a change of the chosen
# style to one unlocked before the run (a style newly unlocked came by video).
ids = [t["id"] for t in user["finishTaskList"]]
if len(ids) != len(set(ids)): fail(f"palace entries recorded twice: {sorted(i for i in set(ids) if ids.count(i) > 1)}")
bought = steps_coins = steps_gold = steps = 0
for t in user["finishTaskList"]:
    entry = table.get(t["id"])
    if entry is None: fail(f"palace entry {t['id']} is not in the table")
    if entry["kind"] in (1, 2) and t["isFinish"]: bought += entry["AMOUNT"]
    if entry["kind"] == 100 and t["isFinish"]:
        steps += 1
        if entry["isreward"]:
            steps_coins += entry["rewardnum"][0]; steps_gold += entry["rewardnum"][1]
    before = state["tasks"].get(str(t["id"]))
    if before:
        lost = set(before["unlockStyle"]) - set(t["unlockStyle"])
        if lost: fail(f"task {t['id']} lost its unlocked styles {sorted(lost)}")
        if t["selectStyle"] != before["selectStyle"]:
            if t["selectStyle"] in before["unlockStyle"]:
                state["styleCoins"] += entry["AMOUNT"]; state["styleBuys"] += 1
            else:
                state["styleAds"] += 1
gone = set(state["tasks"]) - {str(i) for i in ids}
if gone: fail(f"palace entries lost: {sorted(gone)}")
state["tasks"] = {str(t["id"]): {"selectStyle": t["selectStyle"], "unlockStyle": t["unlockStyle"]} for t in user["finishTaskList"]}

posts = user["friendData"]["FriendList"]
done_posts = sum(1 for p in posts if p["TalkRecord"]["give_me"]) + sum(1 for p in posts if p["TalkRecord"]["Choose"] != 100)

won_gold = sum(prizes[str(s)]["gold"] for s in range(1, paid + 1))
won_coins = sum(prizes[str(s)]["coins"] for s in range(1, paid + 1))
gold = GOLD0 + CIRCLE_PAY * done_posts + steps_gold + won_gold
coins = COINS0 - bought - state["styleCoins"] + steps_coins + won_coins
if user["gold"] != gold or user["coinNum"] != coins:
    fail(f"stored gold {user['gold']} coins {user['coinNum']}, the records say gold {gold} "
         f"(100 + 2 x {done_posts} circle + {steps_gold} story + {won_gold} wheels) and coins {coins} "
         f"(5000 - {bought} tasks - {state['styleCoins']} styles + {steps_coins} story + {won_coins} wheels)")

# The cases: an unlock printed as stored, or stored before, is never lost.
unlocked = {k for k, v in (cases or {"lvRecord": {}})["lvRecord"].items() if v}
for k in set(state["cases"]) | {k for k, v in (printed_cases or {}).items() if v}:
    if k not in unlocked: fail(f"case {k} was unlocked and is not any more")
state["cases"] = sorted(unlocked)

# The next run: the vase's other unlocked style for coins when it has two, else a new one by video;
# the first locked case.
vase = next((t for t in user["finishTaskList"] if t["id"] == 4), None)
style = 0
if vase:
    others = [s for s in vase["unlockStyle"] if s != vase["selectStyle"]]
    fresh = [s for s in range(len(table[4]["stlyeimg"])) if s not in vase["unlockStyle"]]
    style = others[0] if others else (fresh[0] if fresh else vase["selectStyle"])
case = next((n for n in range(2, 6) if str(n) not in unlocked), 5)

json.dump(state, open(state_path + ".new", "w"))
os.replace(state_path + ".new", state_path)
print(f"tasks {sum(1 for i in ids if table[i]['kind'] != 100)} steps {steps} styles {state['styleBuys']} "
      f"prizes {paid} posts {done_posts} cases {len(unlocked)} complete {int(len(ids) == len(table))} "
      f"style {style} case {case}")
