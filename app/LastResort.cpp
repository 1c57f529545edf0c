/*
 * Keeps whatever escapes game() as an exception_ptr and deals with it after the handler has ended:
 * one reason text goes into both the log line and the player's message.
 */
#include "app/LastResort.h"

#include <exception>

#include "app/BuiltInTexts.h"
#include "engine/core/Log.h"

namespace app {

namespace {

std::string reasonOf(std::exception_ptr e) {
    try {
        // Thrown again so the handlers below can tell a std::exception, which has a what(), from a
        // thrown int or string.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

int runToTheEnd(const std::function<int()>& game, const std::function<void(const std::string&)>& tellPlayer) {
    std::exception_ptr caught;
    try {
        return game();
    } catch (...) {
        caught = std::current_exception();
    }
    const std::string reason = reasonOf(caught);
    eng::Log::error("unexpected error: " + reason);
    std::string message = kUnexpectedError.shown();
    // The built-in text must contain "{0}"; its 3 characters give way to the reason.
    message.replace(message.find("{0}"), 3, reason);
    // Telling the player must not turn into a second escape.
    try {
        if (tellPlayer) tellPlayer(message);
    } catch (...) {
    }
    return kUnexpectedErrorStatus;
}

}  // namespace app
