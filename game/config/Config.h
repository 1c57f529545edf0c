#pragma once
// Chat constants.
#include <array>

struct Config {
    // Element 0 is the role a new player starts with.
    static constexpr std::array<int, 1> FirstRole{1};
    // Roles whose next line comes 2 seconds after a reply instead of 25.
    static constexpr std::array<int, 2> FastReplyRole{1, 2};

    static bool isFastReplyRole(int roleId) {
        for (int id : FastReplyRole)
            if (id == roleId) return true;
        return false;
    }
};
