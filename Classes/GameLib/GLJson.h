// Parsing and reading of JSON that cannot throw. Server answers and static tables may have any shape, and a
// number may come as a text; a value that is missing or of the wrong shape reads as 0, false or "".
#pragma once

#include <json/value.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace vaskor {

// A read-only look at a JSON value: `answer["hero"][0]["level"].integer()` is safe whatever `answer` holds.
// Like a string_view it owns nothing: pass it by value, and keep `raw()` to hold a value beyond its document.
class JsonView {
public:
    class Iterator;

    // A view of null.
    JsonView() : value_(&Json::Value::nullSingleton()) {}
    JsonView(const Json::Value& value [[clang::lifetimebound]]) : value_(&value) {}

    // The member of an object or the element of an array; null when there is none.
    JsonView operator[](std::string_view key) const;
    template <std::integral Index>
    JsonView operator[](Index index) const {
        return element(static_cast<long long>(index));
    }

    // Whether this is an object that holds `key` with a value other than null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    bool isNull() const { return value_->isNull(); }
    bool isArray() const { return value_->isArray(); }
    bool isObject() const { return value_->isObject(); }
    bool isText() const { return value_->isString(); }

    // A number cut toward zero, a text's leading digits, or 1 for true. Saturates at the limits of int.
    int integer() const;
    // The same for a number, or a text that is nothing but an integer; nothing for any other value, so that a
    // reader can tell a value that cannot be read from a 0.
    std::optional<int> number() const;
    // A number, or a text holding one. A text without a "." is read as an integer.
    double decimal() const;
    // A text as it is, a number in decimal, a boolean as "true" or "false".
    std::string text() const;
    // True, a number other than 0, or a text that is not empty (so "0" and "false" are true).
    bool flag() const;

    // The elements of an array. Anything else, an object included, has none.
    int size() const;
    bool empty() const { return size() == 0; }
    Iterator begin() const;
    Iterator end() const;

    const Json::Value& raw() const { return *value_; }

private:
    JsonView element(long long index) const;

    const Json::Value* value_;
};

class JsonView::Iterator {
public:
    using value_type = JsonView;
    using difference_type = int;

    Iterator() = default;
    Iterator(JsonView array, int index) : array_(array), index_(index) {}

    JsonView operator*() const { return array_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    Iterator operator++(int) { return {array_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    JsonView array_;
    int index_ = 0;
};

inline JsonView::Iterator JsonView::begin() const {
    return {*this, 0};
}

inline JsonView::Iterator JsonView::end() const {
    return {*this, size()};
}

class GLJson {
public:
    // The document, or nothing when the text is not JSON. The text is never logged: it may hold secrets.
    static std::optional<Json::Value> tryParse(std::string_view text);
    // Whether the text is JSON. When it is not, `document` holds what could be read before the error.
    static bool parseInto(std::string_view text, Json::Value& document);
    // The document; a text that is not JSON gives an ordinary failure answer.
    static Json::Value parseJson(std::string_view text);

    static int Val2Int(JsonView value) { return value.integer(); }
    static double Val2Double(JsonView value) { return value.decimal(); }
    static std::string Val2String(JsonView value) { return value.text(); }

    // The integer that a text begins with, after blanks and a sign; 0 when there is none. Saturates.
    static int leadingInteger(std::string_view text);
    // The number that the digits at the very start of a text make, with no blanks or sign before them; 0 when
    // the text does not begin with a digit, nothing when the digits make a number beyond int.
    static std::optional<int> leadingDigits(std::string_view text);
};

}  // namespace vaskor
