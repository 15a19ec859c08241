#include "Payload.h"

#include "engine/Codec.h"

#include <json/writer.h>

#include <algorithm>

namespace vaskor::Payload {
namespace {

struct Insertion {
    std::size_t index;
    char character;
};

// Each index counts in the text as the insertion before it has left it.
constexpr Insertion kScramble[] = {{3, 'V'}, {7, 'k'}};

// The platform's user id is among them because the account is named after it.
constexpr const char* kSecretKeys[] = {"account",  "uid",        "user_name",  "pwd",    "repwd",
                                       "user_pwd", "session_id", "secure_key", "cardno", "cardpwd"};

std::string oneLine(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

// At any depth, because screens log whole answers, and a player block has an "account" and a "pwd".
void maskSecrets(Json::Value& value) {
    for (const char* key : kSecretKeys) {
        if (value.isObject() && value.isMember(key)) value[key] = "***";
    }
    for (Json::Value& inner : value) maskSecrets(inner);
}

}  // namespace

std::string compact(const Json::Value& request) {
    return oneLine(request) + '\n';
}

std::string scramble(std::string_view text) {
    std::string payload = engine::base64Encode(text);
    for (const auto& [index, character] : kScramble)
        payload.insert(std::min(index, payload.size()), 1, character);
    return payload;
}

std::string forLog(Json::Value request) {
    maskSecrets(request);
    return oneLine(request);
}

}  // namespace vaskor::Payload
