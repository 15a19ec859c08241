// A value of an XML property list, as used for sprite sheets and particle definitions. No read can fail:
// a missing key or a wrong shape gives the empty value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
public:
    struct Entry;

    /// The root value of the document; nothing, and a log line, when it is not a property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    /// A dictionary's value for `key`.
    const PropertyList& operator[](std::string_view key) const;
    bool has(std::string_view key) const;

    /// The members of a dictionary or an array in file order; an array's have empty keys.
    const std::vector<Entry>& entries() const { return entries_; }

    /// A string, number or data value as it is written; "true" or "false" for a boolean.
    const std::string& text() const { return text_; }

    /// A number, also one written as a string. Never infinite or NaN.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;

    /// True for `<true/>`, "true" and any number but 0.
    bool flag() const;

    /// The numbers of a text such as "{{2,4},{92,92}}", in order; empty when one of them is malformed.
    std::vector<float> numbers() const;

private:
    friend class PropertyListReader;

    std::string text_;
    std::vector<Entry> entries_;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

}  // namespace engine
