// The values that a client sent. Every reader refuses the request when its key is absent or of another type.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace sandbox {

class Request {
public:
    explicit Request(Json::Value values) : values_(std::move(values)) {}

    bool has(const char* key) const { return !member(key).isNull(); }
    int number(const char* key) const;
    /// Both ends included.
    int number(const char* key, int lowest, int highest) const;
    bool flag(const char* key) const;
    /// Always valid UTF-8.
    std::string text(const char* key) const;
    /// The ids of a text like "12,15", without the -1 that some screens put first. Refuses a repeated id.
    std::vector<int> ids(const char* key) const;
    /// The objects of an array; none for null.
    std::vector<Request> list(const char* key) const;

private:
    const Json::Value& member(const char* key) const;

    Json::Value values_;
};

/// Of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace sandbox
