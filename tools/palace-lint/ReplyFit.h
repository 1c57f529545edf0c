#pragma once
// Whether the line a reply leads to fits the reply. A line written for some replies only says
// which (TalkList::answers, reply kinds: "good", "rude", "plain" by the reply's score, or the
// reply's own `kind`); every reply that can reach it must be of one of them. At the final
// question a reply leads to the won end's line when it can win and to the lost end's line when
// it can lose. Where a question's replies part ways, each line they part to must say whom it
// answers: lines written for one sort of reply are where a reply of another sort trips.
#include <functional>
#include <string>
#include <vector>

#include "game/excel/TalkContent.h"

namespace lint {

// The kinds of a reply: its score's ("good" above 0, "rude" below, "plain" at 0) and its own.
std::vector<std::string> replyKinds(const ChooseList& reply);

// Reports each reply that leads to a line it does not fit, and each line a question parts to that
// does not say whom it answers. `where` names the talk ("role 9 talk 1").
void checkReplyFit(const TalkContent& talk, const std::string& where,
                   const std::function<void(const std::string& place, const std::string& what)>& report);

}  // namespace lint
