#pragma once
// The chat read aloud (self-voicing): each new line with who says it, and the replies offered
// with the keys that send them. Silent unless the player turned self-voicing on.
#include <string>
#include <vector>

namespace chat {

void voiceLine(const std::string& speaker, const std::string& line);
// The replies of one waiting line (`line`: which, as "role/talk/index") are said once, however
// often the panel is refreshed. An empty reply is one not offered; the others keep their keys.
void voiceReplies(const std::string& line, const std::vector<std::string>& replies);

}  // namespace chat
