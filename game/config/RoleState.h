#pragma once
// Chat states of a role, stored in RoleData.State.
struct RoleState {
    static constexpr int reply = 1;            // typing: the next line is due at NextTime
    static constexpr int Wait_to_replay = -2;  // a new line arrived, not looked at yet
    static constexpr int STATE_WAIT = -3;      // shown; waits for the player's reply
    static constexpr int STATE_DEFEAT = -4;    // the current talk was lost
    static constexpr int STATE_END = -5;       // the current talk was won
};
