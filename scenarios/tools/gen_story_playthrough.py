#!/usr/bin/env python3
"""Writes the scenarios that play the story with the best reply at every question.

    python3 scenarios/tools/gen_story_playthrough.py

It follows the chain of content/data/Main.json from the first talk (a win starts goto_role /
goto_talkid, else creates create_role; a side talk that opens is played before its character's
next talk, which waits for it) and, for each talk, waits for each line, picks the
highest-scoring reply, closes the rewards dialog that the eighth line opens, and after a
promotion closes the level-up scene and claims the rank card's gold. A new day starts after every promotion
and at every break in the story (a line whose wait is hours): the clock moves to the next morning.

  scenarios/story-whole.scenario        the whole story, rank 1 to rank 9 (about 20 s headless)
  scenarios/story-chain.scenario        a few talks from the middle: a chain jump to another
                                        character, a newly created one, and a promotion
Run it again whenever the talks change.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
FIRST_ROLE = 1
FAST_ROLES = {1, 2}      # these roles answer 2 seconds after the player
REPLY_DELAY = 25         # any other role answers after 25 seconds
REWARDS_AT = 8           # the rewards dialog opens when a talk holds this many delivered lines
LONG_WAIT = 60           # longer waits are breaks in the story: the chat says when the line comes

# Pictures for docs/screens: (role, talk) -> (question number from 1, file), taken with the
# reply panel open just before the best reply is picked.
SHOTS = {(10, 1): (3, 'story-chat-group'), (6, 2): (3, 'story-chat-dowager'), (12, 1): (3, 'story-chat-eunuch'),
         (7, 4): (4, 'story-chat-cold-palace')}
SHOT_DIR = 'docs/screens'


def load():
    with open(os.path.join(ROOT, 'content', 'data', 'Main.json'), encoding='utf-8') as f:
        roles = {int(r['id']): r for r in json.load(f)['RoleCfgData']}
    return roles


def talk_of(roles, role, tid):
    return next(t for t in roles[role]['role_talk_list'] if t['talk_id'] == tid)


def chain(roles):
    """The talks in story order: (role, talk id, talk config)."""
    out, seen = [], set()
    role, tid = FIRST_ROLE, 1
    while (role, tid) not in seen:
        seen.add((role, tid))
        t = talk_of(roles, role, tid)
        out.append((role, tid, t))
        if t.get('goto_role', 0) >= 1 and t.get('goto_talkid', 0) >= 1:
            role, tid = t['goto_role'], t['goto_talkid']
        else:
            nxt = t.get('create_role', 0) or role + 1
            if any(r == nxt for r, _, _ in out) or nxt not in roles:
                break  # naming a role the player has met already ends the story
            role, tid = nxt, 1
    return out


def offers_take_back(role, t, index, reply):
    """The chat's rule (chat::offersTakeBack): a reply of 5 or less up to line 8, with any role
    but the first (the record's own won and lost indexes, which it compares, stay 0)."""
    return role != FIRST_ROLE and index <= 8 and reply['score'] <= 5


# The replies a route gives instead of the best one: (role, talk, line) -> reply.
forced = {}


def best(line, at=None):
    if at in forced:
        return forced[at]
    replies = line['choose_list']
    return max(range(len(replies)), key=lambda k: replies[k]['score'])


def replies_given(role, tid, t):
    """The replies play() gives in a talk, in order."""
    lines, i, given = t['talk_list'], 0, []
    while True:
        line = lines[i]
        if not line.get('choose_list'):
            i += 1
            continue
        reply = line['choose_list'][best(line, (role, tid, i))]
        given.append(reply)
        if i + 1 == t['end_index']:
            return given
        i = reply['go_to'] if reply['go_to'] else i + 1


def with_side_talks(roles, order):
    """The talks to play, with each side talk that opens (at the favour its condition asks, with
    its character free) played before the story's next talk of that character, which waits for it."""
    favour, current, open_side, out = {}, {}, {}, []

    def won(role, tid, t, busy=None):
        out.append((role, tid, t))
        current[role] = tid
        for r in replies_given(role, tid, t):
            favour[role] = max(-100, min(100, favour.get(role, 0) + r.get('favour', int(r['score'] / 5))))
        for side in t.get('side_talks', []):
            r, st = side['goto_role'], side['goto_talkid']
            holds = all(favour.get(c['role'], 0) >= c.get('favour_at_least', -1000) and
                        favour.get(c['role'], 0) < c.get('favour_below', 1000) for c in side.get('when', []) if c.get('role'))
            # the role the win goes on to is in her new talk already: no side talk opens beside it
            if holds and r in current and r != busy and r not in open_side and (r, st) not in {(a, b) for a, b, _ in out}:
                open_side[r] = st

    for k, (role, tid, t) in enumerate(order):
        if role in open_side and open_side[role] != tid:
            st = open_side.pop(role)
            won(role, st, talk_of(roles, role, st))
        open_side.pop(role, None)
        won(role, tid, t, order[k + 1][0] if k + 1 < len(order) else None)
    return out


def play(role, tid, t, level, shots=False, from_list=False):
    """Commands that play one talk from its first line, with the chat screen open. from_list:
    open it as the player does after a win, from the top row of the message list (the role
    that awaits her), which also hides the top bar."""
    fast = role in FAST_ROLES
    lines = t['talk_list']
    opening = (['tap MainMenu/Panels/Panel1/List/Viewport/Content/MessageRow'] if from_list
               else [f'open ChatView {role} {tid}'])
    cmds = [f'# {roles_name[role]}, talk {tid}', *opening, 'settle', 'expect-view ChatView',
            f'expect-text ChatView/Top/Bar/Title {roles_name[role]}']
    i, delivered, score, asked = 0, 1, 0, 0
    shot = SHOTS.get((role, tid)) if shots else None
    while True:
        line = lines[i]
        if not line.get('choose_list'):
            # a line without a reply: the screen schedules the next one after its own wait; a
            # break of hours is waited out by the clock: the role is away until the next morning
            wait = 2 if fast else line.get("nextReplyTime", 0)
            if wait > LONG_WAIT:
                cmds += ['settle', 'expect-active ChatView/chooseFrame/btn_second']
                if shots and not shot_away[0]:
                    shot_away[0] = True
                    cmds += ['wait 0.5', f'shot {SHOT_DIR}/story-chat-away.png 0.5']
                cmds += [next_day(), 'wait 2']
            else:
                cmds.append(f'wait {wait + 2}')
            i += 1
            delivered += 1
            continue
        k = best(line, (role, tid, i))
        asked += 1
        if shot and shot[0] == asked:
            cmds += ['key Space', 'wait 0.5', f'shot {SHOT_DIR}/{shot[1]}.png 0.5']
        score = max(0, score + line['choose_list'][k]['score'])
        cmds.append(f'reply {k}')
        if offers_take_back(role, t, i, line['choose_list'][k]):
            # a low reply early in a talk first asks to be kept: the route keeps it
            cmds += ['settle', 'expect-view ChatAgain', 'tap ChatAgain/Card/btnCancle', 'settle']
        if delivered == REWARDS_AT:
            cmds += ['settle', 'expect-view Rewards', 'tap Rewards/Card/btnCancel', 'settle']
        if i + 1 == t['end_index']:
            break
        go = line['choose_list'][k]['go_to']
        i = go if go else i + 1
        delivered += 1
        cmds.append(f'wait {(2 if fast else REPLY_DELAY) + 2}')
    assert score >= t['pass_score'], (role, tid, score)
    cmds.append('settle')
    cmds.append(f'expect-record UserData /FriendArray/{friend_index(role)} {role}')
    if t.get('uplevel', 0) >= 1 and t.get('uplevelTips'):
        cmds += [f'expect-record UserData /playerLevel {t["uplevel"]}', 'expect-view LevelUpAni', 'wait 3.5',
                 'tap LevelUpAni/closebtn', 'settle', 'expect-view PromotionCard',
                 # the card's tap game: twenty quick taps lift the veil, then the claim button
                 *['tap PromotionCard/Card/Tap/clickShow'] * 22, 'wait 0.5', 'tap PromotionCard/Card/simplegetbtn',
                 'settle', 'expect-no-view PromotionCard']
    if t.get('ending'):
        cmds += ['expect-view EndingCard', f'expect-record UserData /endings/0 {t["ending"]}']
    else:
        cmds.append('expect-no-view ChatView')
    return cmds


friends = []
roles_name = {}


def friend_index(role):
    if role not in friends:
        friends.append(role)
    return friends.index(role)


def header(text, start_clock):
    return [*('# ' + l if l else '#' for l in text.strip().splitlines()),
            '# Written by scenarios/tools/gen_story_playthrough.py from content/data/Main.json; do not edit by hand.',
            f'clock {start_clock}', 'settle', 'restart', 'settle',
            # the story is played for its flow; the gold it costs is the economy check's business
            'set-record UserData /gold 9999', 'restart', 'settle']


def day(n):
    return f'2024-03-{7 + n:02d}T10:00:00Z'


days_on = [0]  # the day the clock was last moved to
shot_away = [False]  # the first break of the whole story is pictured


def next_day():
    days_on[0] += 1
    return f'clock {day(days_on[0])}'


def whole(roles, talks):
    friends.clear()
    cmds = header('''
The whole story, played with the best reply at every question: 40 talks across 14 characters
carry the player from rank 1 to rank 9, a new day after every promotion and every break.''', day(0))
    days_on[0] = 0
    level, n_played, side_open = 1, 0, False
    for role, tid, t in with_side_talks(roles, talks):
        cmds += play(role, tid, t, level, shots=True, from_list=n_played > 0 and not side_open)
        n_played += 1
        # a side talk that opens waits at the top of the list: the chain's talks open by name
        side_open = side_open or bool(t.get('side_talks'))
        if t.get('uplevel', 0) >= 1 and t.get('uplevelTips'):
            level = t['uplevel']
            cmds.append(next_day())
            cmds.append('settle')
    posts = [(role, tid) for role, tid, t in talks if t.get('friend_talk_list')]
    cmds += [f'expect-record UserData /playerLevel {level}', f'expect-record UserData /recollList/{level - 1}/Level {level}',
             f'expect-record UserData /FriendArray/{len(friends) - 1} {friends[-1]}',
             f'expect-record UserData /friendData/FriendList/{len(posts) - 1}/RoleId {posts[-1][0]}',
             f'expect-record UserData /friendData/FriendList/{len(posts) - 1}/Talk_id {posts[-1][1]}',
             'restart', 'settle', 'expect-invariants']
    # every character a contact (persons, then the group after its separator), all nine ranks
    cmds += ['tap SignIn/Panel/btnClose', 'settle', 'tap HomePage/Bottom/btnStart', 'settle',
             'tap MainMenu/TabBar/tab1', 'settle', f'shot {SHOT_DIR}/story-contacts.png 0.5',
             'drag MainMenu/Panels/Panel2/List/Viewport 0 900', 'wait 2', f'shot {SHOT_DIR}/story-contacts-end.png 0.5',
             'tap MainMenu/TabBar/tab2', 'settle', 'tap MainMenu/Panels/Panel3/comLayout/btnCard', 'settle',
             f'shot {SHOT_DIR}/story-ranks.png 0.5',
             'drag MainMenu/Panels/Panel3/scrollview/Viewport 0 900', 'wait 2', f'shot {SHOT_DIR}/story-ranks-end.png 0.5',
             # a new character's profile card: her portrait in both sizes, title line and description
             'tap MainMenu/TabBar/tab1', 'settle', 'open UIRoleInfo 6', 'settle', 'expect-view UIRoleInfo',
             f'expect-text UIRoleInfo/Card/name_label {roles_name[6]}', f'shot {SHOT_DIR}/story-profile-dowager.png 0.5',
             # the circle, newest post first: the emperor's last one
             'key Escape', 'settle', 'open PalaceCircle',
             'settle', 'expect-view PalaceCircle', 'wait 1', f'shot {SHOT_DIR}/story-circle.png 0.5']
    return cmds


def middle(roles, talks):
    """From the talk after the fourth promotion to the fifth: the record is set as the earlier
    talks leave it (their roles met and won, the current talk of each started)."""
    ups = [k for k, (_, _, t) in enumerate(talks) if t.get('uplevel', 0) >= 1 and t.get('uplevelTips')]
    start, stop = ups[3] + 1, ups[4]
    friends.clear()
    before = talks[:start]
    met = []
    for role, _, _ in before:
        if role not in met:
            met.append(role)
    for role in met:
        friend_index(role)
    cmds = header(f'''
A stretch of the story from the middle: the player starts at rank {talks[ups[3]][2]["uplevel"]} with the first
{start} talks won, plays talks {start + 1} to {stop + 1} with the best replies (chain jumps to characters she
has met, new characters created by a win) and is promoted to rank {talks[stop][2]["uplevel"]}.''', day(3))
    days_on[0] = 3
    role_list = []
    for role in met:
        talks_of = [tid for r, tid, _ in before if r == role]
        role_list.append(dict(RoleId=role, CurTalkId=talks_of[-1], State=-5, UpdateTime=1709805600, NextTime=0,
                              FriendProgress=0, IsBuy=0, IsGive=0, IsPlaySound=False, IsShowInfo=False, OverNum=0,
                              TalkList=[dict(TalkId=tid, Lover=talk_of(roles, role, tid)['pass_score'],
                                             MaxLover=talk_of(roles, role, tid)['pass_score'], win_index=0, lost_index=0,
                                             isCanSecend=False,
                                             TalkRecord=[dict(Index=0, Choose=-1, RoleTime='10:00', PlayerTime='0',
                                                              IsHelp=0, IsHelp2=0, isPlay=False)]) for tid in talks_of]))
    first_role, first_tid, _ = talks[start]
    # the talk the last win started: delivered line 0, waiting for the player
    entry = next(r for r in role_list if r['RoleId'] == first_role) if first_role in met else None
    fresh = dict(TalkId=first_tid, Lover=0, MaxLover=0, win_index=0, lost_index=0, isCanSecend=False,
                 TalkRecord=[dict(Index=0, Choose=-1, RoleTime='10:00', PlayerTime='0', IsHelp=0, IsHelp2=0, isPlay=False)])
    if entry is None:
        raise SystemExit('the stretch must start with a talk of a character already met')
    entry['TalkList'].append(fresh)
    entry['CurTalkId'] = first_tid
    entry['State'] = -2
    level = talks[ups[3]][2]["uplevel"]
    cmds = cmds[:-2] + [
        'set-record UserData /RoleList ' + json.dumps(role_list, ensure_ascii=False, separators=(',', ':')),
        'set-record UserData /FriendArray ' + json.dumps(met),
        f'set-record UserData /playerLevel {level}',
        'set-record UserData /recollList ' + json.dumps([dict(Level=k, UpdateTime='2024-03-07 ') for k in range(1, level + 1)]),
        'restart', 'settle']
    for role, tid, t in talks[start:stop + 1]:
        cmds += play(role, tid, t, level)
    cmds += [f'expect-record UserData /playerLevel {talks[stop][2]["uplevel"]}', 'restart', 'settle', 'expect-invariants']
    return cmds


def write(rel, cmds):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        # Every settled frame is checked as a player sees it: text in its box, nothing over it.
        checked = []
        for c in cmds:
            checked.append(c)
            if c == 'settle':
                checked.append('expect-layout')
        f.write('\n'.join(checked) + '\n')


# Each ending by its best route: the talks from the chain and its branches, and the replies
# that choose the road (the rest the best ones). The sisters' road needs the favours the best
# replies give; the talks are opened by name, as a side talk may wait at the top of the list.
ROUTES = {
    1: ('凤仪天下', [], [(3, 6), (4, 6)]),
    2: ('姊妹同心', [((6, 4, 16), 0)], [(6, 5), (5, 3), (1, 6)]),
    3: ('一叶出宫', [((2, 4, 1), 0), ((2, 4, 7), 2), ((6, 4, 16), 0)], [(9, 3), (12, 3), (14, 2)]),
}
ENDING_SHOTS = {1: 'ending-empress', 2: 'ending-sisters', 3: 'ending-leaving'}


def ending_route(roles, talks, ending):
    name, choices, last = ROUTES[ending]
    forced.clear()
    forced.update(dict(choices))
    friends.clear()
    days_on[0] = 0
    order = [(r, t, c) for r, t, c in talks if ending == 1 or (r, t) not in {(1, 5), (4, 5)}]
    order += [(r, tid, talk_of(roles, r, tid)) for r, tid in last]
    cmds = header(f'''
The road to the ending {name}: the story with the best replies but where this road turns, then
its last talk; the ending's card opens, the collection holds it, and a finished talk is read
again from a profile card. Then the story begins again from the collection, keeping the ending.''', day(0))
    for role, tid, t in with_side_talks(roles, order):
        cmds += play(role, tid, t, 1)
        if t.get('uplevel', 0) >= 1 and t.get('uplevelTips'):
            cmds += [next_day(), 'settle']
    shot = ENDING_SHOTS[ending]
    cmds += ['wait 1', f'shot {SHOT_DIR}/{shot}.png 0.5', 'key Escape', 'settle', 'expect-no-view EndingCard']
    cmds += ['open EndingsView', 'settle', 'wait 1', 'expect-view EndingsView', 'expect-script zh-CN',
             f'shot {SHOT_DIR}/endings-collection-{ending}.png 0.5', 'key Escape', 'settle',
             # the profile card with its favour and the talks to read again; the first of them opens
             f'open UIRoleInfo {last[-1][0]}', 'settle', 'wait 1', 'expect-view UIRoleInfo',
             f'shot {SHOT_DIR}/profile-favour-{ending}.png 0.5',
             'tap UIRoleInfo/Card/TalksAgain/list/TalkAgainButton', 'settle', 'expect-view ChatView', 'key Escape', 'settle',
             'open EndingsView', 'settle', 'wait 1', 'tap EndingsView/Panel/btnAgain', 'settle',
             'expect-no-view EndingsView', f'expect-record UserData /endings/0 {ending}', 'expect-record UserData /RoleList/0/RoleId 1',
             'expect-record UserData /playerLevel 1', 'restart', 'settle', 'expect-invariants']
    forced.clear()
    return cmds


def main():
    roles = load()
    roles_name.update({k: r['name'] for k, r in roles.items()})
    talks = chain(roles)
    write('scenarios/story-whole.scenario', whole(roles, talks))
    write('scenarios/story-chain.scenario', middle(roles, talks))
    for ending in ROUTES:
        write(f'scenarios/story-ending-{ending}.scenario', ending_route(roles, talks, ending))
    print(len(talks), 'talks in the chain')


if __name__ == '__main__':
    main()
