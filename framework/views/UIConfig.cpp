/*
 * Stores a request's values, holding the parent weakly because that node may go while the request
 * waits.
 */
#include "framework/views/UIConfig.h"

#include "engine/core/Node.h"

namespace fw {

UIConfig::UIConfig(int uid_, int fromId_, std::function<void()> callback_, eng::Node* parent_, Args list_)
    : uid(uid_), fromId(fromId_), callback(std::move(callback_)), parent(parent_), list(std::move(list_)) {}

}  // namespace fw
