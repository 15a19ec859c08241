/*
 * Turns the JSON values of a request into typed C++ values. The readers look their key up through
 * `member` and hand their condition to `check`, which refuses with the key's name, so a handler
 * goes on only with a value of the right form.
 */
#include "Request.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <sstream>

#include "Refusal.h"

namespace sandbox {
namespace {

constexpr int kListStart = -1;

void check(bool holds, const char* key) {
    require(holds, std::string("请求参数错误:") + key);
}

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// `awaited` counts the continuation bytes still due; a byte with exactly one leading one must come
// just when some are. In C3 A9, the first byte has two leading ones and sets it to 1, and the
// second brings it back to 0.
bool isUtf8(std::string_view text) {
    int awaited = 0;
    for (const char byte : text) {
        const int ones = leadingOnes(byte);
        if ((ones == 1) != (awaited > 0) || ones > 4 || byte == '\0') return false;
        awaited = ones > 1 ? ones - 1 : awaited - ones;
    }
    return awaited == 0;
}

}  // namespace

// A body that is not an object reads as having no keys, because JsonCpp's lookup by name fails on
// an array or a number.
const Json::Value& Request::member(const char* key) const {
    return values_.isObject() ? values_[key] : Json::Value::nullSingleton();
}

int Request::number(const char* key) const {
    check(member(key).isInt(), key);
    return member(key).asInt();
}

int Request::number(const char* key, int lowest, int highest) const {
    const int value = number(key);
    check(lowest <= value && value <= highest, key);
    return value;
}

bool Request::flag(const char* key) const {
    check(member(key).isBool(), key);
    return member(key).asBool();
}

std::string Request::text(const char* key) const {
    check(member(key).isString() && isUtf8(member(key).asString()), key);
    return member(key).asString();
}

std::vector<int> Request::ids(const char* key) const {
    std::vector<int> ids;
    std::istringstream list(text(key));
    for (std::string part; std::getline(list, part, ',');) {
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // Refuses "12x", whose parse stops early, and the empty part in "1,,2". An empty text has
        // no parts and gives no ids.
        check(error == std::errc() && end == part.data() + part.size(), key);
        check(std::ranges::find(ids, id) == ids.end(), key);
        if (id != kListStart) ids.push_back(id);
    }
    return ids;
}

std::vector<Request> Request::list(const char* key) const {
    check(member(key).isArray() || member(key).isNull(), key);
    std::vector<Request> elements;
    for (const Json::Value& element : member(key)) elements.emplace_back(element);
    return elements;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return leadingOnes(byte) != 1; }));
}

}  // namespace sandbox
