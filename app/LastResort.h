#pragma once
// The last catch of the program: an exception nothing else caught ends the run here, with a log
// line that names it and a message to the player, instead of an abort that says nothing.
#include <functional>
#include <string>

namespace app {

// Exit status of a run ended by an uncaught exception.
inline constexpr int kUnexpectedErrorStatus = 3;

// Runs `game` and returns its status. Should it throw, logs "unexpected error: WHAT" as an
// error, hands the player's message (the built-in text in the current script, naming the reason)
// to `tellPlayer` and returns kUnexpectedErrorStatus.
int runToTheEnd(const std::function<int()>& game, const std::function<void(const std::string&)>& tellPlayer);

}  // namespace app
