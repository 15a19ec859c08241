// Converts records (Fields.h), and containers of them, to and from JSON. Reading is strict about shapes and
// throws on a wrong one; a key that is absent keeps its member's default, so older files still load.
#pragma once

#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Fields.h"

namespace sandbox {

/// Splits "a, b, c" into its names.
std::vector<std::string> splitNames(std::string_view list);

/// Compact JSON with Chinese as plain UTF-8.
std::string writeJson(const Json::Value& value);

/// Nothing when the text is not exactly one JSON object or array.
std::optional<Json::Value> parseJson(std::string_view text);

namespace detail {

template <typename T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <typename T>
concept Map = requires {
    typename T::mapped_type;
};

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <typename T>
const std::vector<std::string>& namesOf() {
    static const std::vector<std::string> names = [] {
        if constexpr (std::is_enum_v<T>) {
            return splitNames(enumeratorNames(T{}));
        } else {
            return splitNames(T::kFieldNames);
        }
    }();
    return names;
}

inline void expect(bool holds, const char* shape) {
    if (!holds) throw std::runtime_error(std::string("expected ") + shape);
}

}  // namespace detail

/// A map becomes an array of [key, value] pairs, so that its keys keep their type.
template <typename T>
Json::Value toJson(const T& value) {
    if constexpr (detail::Scalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return detail::namesOf<T>().at(static_cast<std::size_t>(value));
    } else if constexpr (detail::Optional<T>) {
        return value ? toJson(*value) : Json::Value();
    } else if constexpr (Record<T>) {
        Json::Value object(Json::objectValue);
        auto name = detail::namesOf<T>().begin();
        std::apply([&](const auto&... member) { ((object[*name++] = toJson(member)), ...); }, value.fields());
        return object;
    } else {
        Json::Value array(Json::arrayValue);
        for (const auto& element : value) {
            if constexpr (detail::Map<T>) {
                Json::Value& pair = array.append(Json::arrayValue);
                pair.append(toJson(element.first));
                pair.append(toJson(element.second));
            } else {
                array.append(toJson(element));
            }
        }
        return array;
    }
}

template <typename T>
T fromJson(const Json::Value& json) {
    T value{};
    if constexpr (detail::Scalar<T>) {
        detail::expect(json.is<T>(), std::is_arithmetic_v<T> ? "a number or a flag" : "a text");
        value = json.as<T>();
    } else if constexpr (std::is_enum_v<T>) {
        const auto& names = detail::namesOf<T>();
        const auto found = std::ranges::find(names, fromJson<std::string>(json));
        detail::expect(found != names.end(), "a known name");
        value = static_cast<T>(found - names.begin());
    } else if constexpr (detail::Optional<T>) {
        if (!json.isNull()) value = fromJson<typename T::value_type>(json);
    } else if constexpr (Record<T>) {
        detail::expect(json.isObject(), "an object");
        auto read = [&]<typename Member>(const std::string& key, Member& member) {
            try {
                if (json.isMember(key)) member = fromJson<Member>(json[key]);
            } catch (const std::exception& error) {
                throw std::runtime_error(key + ": " + error.what());
            }
        };
        auto name = detail::namesOf<T>().begin();
        std::apply([&](auto&... member) { (read(*name++, member), ...); }, value.fields());
    } else {
        detail::expect(json.isArray(), "an array");
        for (Json::ArrayIndex index = 0; index < json.size(); ++index) {
            const Json::Value& element = json[index];
            if constexpr (detail::Map<T>) {
                detail::expect(element.isArray(), "a pair");
                value.emplace(fromJson<typename T::key_type>(element[0]),
                              fromJson<typename T::mapped_type>(element[1]));
            } else if constexpr (requires { std::tuple_size<T>::value; }) {
                value.at(index) = fromJson<typename T::value_type>(element);
            } else {
                value.insert(value.end(), fromJson<typename T::value_type>(element));
            }
        }
    }
    return value;
}

}  // namespace sandbox
