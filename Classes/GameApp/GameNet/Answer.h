// A server's answer as a screen receives it: parsed once, and safe to read whatever its shape.
#pragma once

#include "GLJson.h"
#include "ReplyCodes.h"

#include <string>
#include <string_view>
#include <utility>

namespace vaskor {

// What a screen receives when the server was unreachable or did not answer with a JSON object.
constexpr std::string_view NETWORK_FAILURE_REPLY = R"({"state":false, "msg":"网络不通"})";

// Owns its document: copy the answer to keep it beyond the handler, since views into it own nothing.
class Answer {
public:
    // An answer without content, which is not ok().
    Answer() = default;
    // `text` is the answer as it came, which a screen that polls compares with the one before.
    explicit Answer(Json::Value document, std::string text = {})
        : document_(std::move(document)), text_(std::move(text)) {}

    // Whether the server carried the request out: its "state".
    bool ok() const { return json()["state"].flag(); }
    // One of the reply codes, or 0.
    int code() const { return json()["code"].integer(); }
    // The text to show when the request was refused.
    std::string msg() const { return json()["msg"].text(); }

    // A data block, such as "player_data"; null when there is none.
    JsonView operator[](std::string_view key) const { return json()[key]; }
    bool has(std::string_view key) const { return json().has(key); }
    // Whether the server was not reached, or its answer was lost: NETWORK_FAILURE_REPLY.
    bool connectionLost() const { return json().raw() == GLJson::parseJson(NETWORK_FAILURE_REPLY); }
    JsonView json() const { return document_; }
    const std::string& text() const { return text_; }

private:
    Json::Value document_;
    std::string text_;
};

}  // namespace vaskor
