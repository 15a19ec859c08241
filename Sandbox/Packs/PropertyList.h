// A dictionary of an XML property list, built key by key. Sheets and particle definitions are such lists.
#pragma once

#include <string>
#include <string_view>

namespace sandbox::packs {

class PropertyList {
public:
    PropertyList& text(std::string_view key, std::string_view value);
    PropertyList& number(std::string_view key, double value);
    PropertyList& flag(std::string_view key, bool value);
    PropertyList& dictionary(std::string_view key, const PropertyList& value);
    /// Takes over all keys of another dictionary.
    PropertyList& merge(const PropertyList& other);

    /// The whole file, with this dictionary as its root.
    std::string document() const;

private:
    PropertyList& add(std::string_view key, std::string_view element);

    std::string body_;
};

}  // namespace sandbox::packs
