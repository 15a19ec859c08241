// The Java bridge's back end for programs without a virtual machine: functions stand in for the methods.
//
//     auto java = std::make_shared<java::InProcessBackend>();
//     java->defineInstanceGetter(kActivity, "getInstance");
//     java->define({kActivity, "getDebug", "()I"}, [](const java::Arguments&) { return 0; });
//     java::setBackend(java);
#pragma once

#include "engine/Java.h"

#include <functional>
#include <map>
#include <tuple>

namespace engine::java {

class InProcessBackend : public Backend {
public:
    /// Gets arguments that fit the signature. A void method returns `Value()`.
    using Function = std::function<Value(const Arguments&)>;

    /// Defines or replaces an instance method. Every class has just one instance.
    void define(const Method& method, Function function);
    void defineStatic(const Method& method, Function function);

    /// Defines the static method `name`, "()Ljava/lang/Object;", that gives the class's instance.
    void defineInstanceGetter(const std::string& className, const std::string& name);

    /// Makes the methods of that name missing again.
    void remove(const std::string& className, const std::string& name);

    Result invoke(const Object& target, const Method& method, const Arguments& arguments) override;
    bool has(const Object& target, const Method& method) override;

private:
    /// Class, name, signature, and whether the method is static.
    using Key = std::tuple<std::string, std::string, std::string, bool>;

    std::map<Key, Function> functions_;
};

}  // namespace engine::java
