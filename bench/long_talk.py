"""The long talk the chat benchmarks and checks play: role 1's first talk given COUNT lines (its
lines before the final question over and over, each question answered in turn with its three
replies), ending on a question still to answer. long_talk.py MAIN_JSON COUNT prints the records
as one line of JSON; other scripts import long_talk_records."""
import json
import sys


def long_talk_records(main, count):
    talk = next(r for r in main["RoleCfgData"] if r["id"] == "1")["role_talk_list"][0]
    lines = min(len(talk["talk_list"]), talk["end_index"] - 1)
    questions = {i for i, l in enumerate(talk["talk_list"][:lines]) if l.get("choose_list")}
    records = []
    for i in range(count):
        index = i % lines
        q = index in questions
        records.append({"Index": index, "Choose": (i // lines) % 3 if q else -1, "RoleTime": "18:00",
                        "PlayerTime": "18:01" if q else "0", "IsHelp": 0, "IsHelp2": 0, "isPlay": False})
    while records[-1]["Index"] not in questions:
        records.pop()
    records[-1]["Choose"] = -1
    return records


if __name__ == "__main__":
    print(json.dumps(long_talk_records(json.load(open(sys.argv[1])), int(sys.argv[2])), separators=(",", ":")))
