#pragma once
// Kinds of advertisement requests; every request of the game asks for any.
enum class AdType : int {
    Any = 0,
};
