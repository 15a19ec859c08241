/*
 * Parses JSON with jsoncpp and reads the values leniently, so that callers need not check types
 * first. All parsing goes through `parseInto`; `tryParse` and `parseJson` differ only in what they
 * give on failure. In `JsonView`, `integer` and `decimal` call each other, but `integer` turns to
 * `decimal` only for values that are not text, and `decimal` turns back only for text, so the
 * calls end.
 */
#include "GLJson.h"

#include <fmt/core.h>
#include <json/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace vaskor {
namespace {

// Far deeper than any answer, and shallow enough for the recursive parser on a small stack.
constexpr int kMaxNesting = 200;

int saturate(double number) {
    using Limits = std::numeric_limits<int>;
    // `clamp` would let a NaN through, and casting one to int is undefined.
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

// The view points into `value` and must not outlive it; a value that is not a string gives an
// empty view.
std::string_view textOf(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    return value.getString(&begin, &end) ? std::string_view(begin, end) : std::string_view();
}

// Drops the blanks and the sign in front of a number, and gives the sign as 1 or -1.
int takeSign(std::string_view& text) {
    // For text that is all blanks the search gives `npos`, which `min` cuts to the text's length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

// The number that the digits at the start of the text make, however many there are.
double digitsValue(std::string_view text) {
    // A double cannot wrap round as an int would, so callers can still see that a long number is
    // out of range.
    double number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// Unlike strtod, this does not depend on the locale's decimal sign.
double leadingDecimal(std::string_view text) {
    const int sign = takeSign(text);
    // Keeps `from_chars` from accepting a second minus sign, or words such as "inf" and "nan".
    if (text.find_first_of("0123456789.") != 0) return 0;
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return sign * number;
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const Json::Value* member = value_->find(key.data(), key.data() + key.size());
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::element(long long index) const {
    // Checked while still signed and wide, as the cast below would turn -1 into a huge index.
    // Anything but an array has size 0 and so refuses every index.
    if (index < 0 || index >= size()) return {};
    return (*value_)[static_cast<Json::ArrayIndex>(index)];
}

int JsonView::size() const {
    return isArray() ? static_cast<int>(value_->size()) : 0;
}

int JsonView::integer() const {
    return isText() ? GLJson::leadingInteger(textOf(*value_)) : saturate(decimal());
}

// Stricter than `integer`: "12a" gives nothing here but 12 there. Digits beyond the range of int
// still count as a number and are saturated.
std::optional<int> JsonView::number() const {
    if (value_->isNumeric()) return integer();
    if (!isText()) return std::nullopt;
    std::string_view digits = textOf(*value_);
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    const bool whole = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    return whole ? std::optional(integer()) : std::nullopt;
}

double JsonView::decimal() const {
    if (isText()) {
        const std::string_view digits = textOf(*value_);
        // Text without a point is read as an integer, so "12ab" gives 12.
        return digits.find('.') != std::string_view::npos ? leadingDecimal(digits) : integer();
    }
    return value_->isNumeric() || value_->isBool() ? value_->asDouble() : 0;
}

std::string JsonView::text() const {
    // jsoncpp throws when asked for an array or object as a string.
    if (isArray() || isObject()) return {};
    // jsoncpp would write 0.1 with seventeen digits.
    if (value_->type() == Json::realValue) return fmt::format("{}", value_->asDouble());
    return value_->asString();
}

bool JsonView::flag() const {
    // Any text but the empty one is true, even "0", whereas the number 0 is false.
    return isText() ? !textOf(*value_).empty() : decimal() != 0;
}

bool GLJson::parseInto(std::string_view text, Json::Value& document) {
    if (text.empty()) return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &document, nullptr);
    } catch (const Json::Exception&) {
        // Nesting beyond the limit is the one syntax error that jsoncpp reports by throwing.
        return false;
    }
}

std::optional<Json::Value> GLJson::tryParse(std::string_view text) {
    Json::Value document;
    // Drops whatever a failed parse has put into the document.
    if (!parseInto(text, document)) return std::nullopt;
    return document;
}

Json::Value GLJson::parseJson(std::string_view text) {
    if (auto document = tryParse(text)) return std::move(*document);
    // Stands in for an answer that cannot be parsed, so the caller can treat it as a refusal with
    // a message.
    Json::Value failure;
    failure["state"] = false;
    failure["msg"] = "操作失败";
    return failure;
}

int GLJson::leadingInteger(std::string_view text) {
    const int sign = takeSign(text);
    return saturate(sign * digitsValue(text));
}

// Takes no blanks or sign, so "-5" gives 0. Where `leadingInteger` would saturate "2147483648",
// this gives nothing.
std::optional<int> GLJson::leadingDigits(std::string_view text) {
    const double number = digitsValue(text);
    if (number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace vaskor
