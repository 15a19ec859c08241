// The speech bubbles of the chat: those of others on the left, the player's own on the right.
#pragma once

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

constexpr float kChatMessagesWidth = 580;

// A node as high as the entries of a "msg_list", the first one lowest. `onPartner` gets a tapped icon or name
// plate, whose tag is the id, and whose user data is the name, of the message's other party.
Ref<Node> chatMessages(JsonView messages, const Handler& onPartner);

}  // namespace vaskor
