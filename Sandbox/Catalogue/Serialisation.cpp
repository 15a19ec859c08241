/*
 * Holds the parts of the JSON conversion that need no template: cutting the field and enumerator
 * lists that the macros store into names, and moving between text and Json::Value.
 */
#include "Serialisation.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace sandbox {

std::vector<std::string> splitNames(std::string_view list) {
    // Starts with one empty name so that back() is valid; an empty list therefore yields one empty
    // name.
    std::vector<std::string> names(1);
    for (const char character : list) {
        if (character == ',') {
            names.emplace_back();
        } else if (character != ' ') {
            names.back() += character;
        }
    }
    return names;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // Fifteen digits write 0.1 as 0.1, where seventeen would give 0.10000000000000001.
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader throws, rather than fails, on nesting that is too deep.
    }
    return std::nullopt;
}

}  // namespace sandbox
