#include "engine/Java.h"

#include "JavaSignature.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine::java {
namespace {

std::shared_ptr<Backend> currentBackend;

template <class Alternative>
const Alternative& getOrEmpty(const Value::Content& content) {
    static const Alternative kEmpty{};
    const auto* held = std::get_if<Alternative>(&content);
    return held ? *held : kEmpty;
}

/// A virtual machine does not check the arguments of a native call; wrong ones would corrupt it.
bool fits(const Arguments& arguments, const std::string& signatureText) {
    const auto signature = Signature::parse(signatureText);
    const auto typeOf = [](const Value& value) { return static_cast<Type>(value.content().index()); };
    return signature && std::ranges::equal(arguments, signature->parameters, {}, typeOf);
}

Result invoke(const Object& target, const Method& method, const Arguments& arguments) {
    if (!fits(arguments, method.signature)) {
        log("java: the arguments do not fit {}{}", method.name, method.signature);
        return std::nullopt;
    }
    // A copy, since the method may replace the back end.
    const auto backend = currentBackend;
    return backend ? backend->invoke(target, method, arguments) : std::nullopt;
}

}  // namespace

int Value::integer() const {
    return getOrEmpty<int>(content_);
}

float Value::real() const {
    return getOrEmpty<float>(content_);
}

const std::string& Value::text() const {
    return getOrEmpty<std::string>(content_);
}

const std::string& Value::bytes() const {
    return getOrEmpty<Bytes>(content_).data;
}

Object Value::object() const {
    return getOrEmpty<Object>(content_);
}

void setBackend(std::shared_ptr<Backend> backend) {
    currentBackend = std::move(backend);
}

Result callStatic(const Method& method, const Arguments& arguments) {
    return invoke(nullptr, method, arguments);
}

Result call(const Object& target, const Method& method, const Arguments& arguments) {
    return target ? invoke(target, method, arguments) : std::nullopt;
}

bool has(const Object& target, const Method& method) {
    const auto backend = currentBackend;
    return target && backend && Signature::parse(method.signature) && backend->has(target, method);
}

}  // namespace engine::java
