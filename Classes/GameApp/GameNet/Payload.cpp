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
constexpr const char* kSecretKeys[] = {"account",    "uid",        "pwd",    "repwd",
                                       "session_id", "secure_key", "cardno", "cardpwd"};

std::string oneLine(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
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
    for (const char* key : kSecretKeys) {
        if (request.isObject() && request.isMember(key)) request[key] = "***";
    }
    return oneLine(request);
}

}  // namespace vaskor::Payload
