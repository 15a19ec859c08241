// The bridge to the Java side. A method is looked up by class, name and signature before every call, in one
// of two back ends: a real virtual machine (JavaJni.h) or plain functions (JavaInProcess.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

/// A Java object; only the back end that made it can look inside.
struct Instance {
    virtual ~Instance() = default;
};
using Object = std::shared_ptr<Instance>;

/// A `byte[]`.
struct Bytes {
    std::string data;
};

/// An argument or a result: null or void, `int`, `float`, `String` (as UTF-8), `byte[]` or any other object.
class Value {
public:
    using Content = std::variant<std::monostate, int, float, std::string, Bytes, Object>;

    Value() = default;
    Value(int number) : content_(number) {}
    Value(float number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Bytes bytes) : content_(std::move(bytes)) {}
    Value(Object object) : content_(std::move(object)) {}

    // Each gives 0, the empty text or null when the value is of another type.
    int integer() const;
    float real() const;
    const std::string& text() const;
    const std::string& bytes() const;
    Object object() const;

    const Content& content() const { return content_; }

private:
    Content content_;
};

using Arguments = std::vector<Value>;

/// `{"com/example/Reader", "ftell", "(I)I"}`
struct Method {
    std::string className;
    std::string name;
    std::string signature;
};

/// Nothing when the class or the method is missing. A method that throws is logged and gives null.
using Result = std::optional<Value>;

class Backend {
public:
    virtual ~Backend() = default;

    /// A null `target` means a static method. The arguments have been checked against the signature.
    virtual Result invoke(const Object& target, const Method& method, const Arguments& arguments) = 0;
    /// Whether `invoke` would find the method, without calling it.
    virtual bool has(const Object& target, const Method& method) = 0;
};

/// Without a back end every method is missing.
void setBackend(std::shared_ptr<Backend> backend);

Result callStatic(const Method& method, const Arguments& arguments = {});

/// Nothing for a null `target`.
Result call(const Object& target, const Method& method, const Arguments& arguments = {});

/// Whether `call` would find the method on `target`, without calling it; false for a null `target`.
bool has(const Object& target, const Method& method);

}  // namespace engine::java
