#include "engine/JavaInProcess.h"

namespace engine::java {

void InProcessBackend::define(const Method& method, Function function) {
    functions_[{method.className, method.name, method.signature, false}] = std::move(function);
}

void InProcessBackend::defineStatic(const Method& method, Function function) {
    functions_[{method.className, method.name, method.signature, true}] = std::move(function);
}

void InProcessBackend::defineInstanceGetter(const std::string& className, const std::string& name) {
    defineStatic({className, name, "()Ljava/lang/Object;"},
                 [instance = std::make_shared<Instance>()](const Arguments&) { return instance; });
}

void InProcessBackend::remove(const std::string& className, const std::string& name) {
    std::erase_if(functions_, [&](const auto& entry) {
        return std::get<0>(entry.first) == className && std::get<1>(entry.first) == name;
    });
}

Result InProcessBackend::invoke(const Object& target, const Method& method, const Arguments& arguments) {
    const auto entry = functions_.find({method.className, method.name, method.signature, target == nullptr});
    if (entry == functions_.end()) return std::nullopt;
    return entry->second(arguments);
}

bool InProcessBackend::has(const Object& target, const Method& method) {
    return functions_.contains({method.className, method.name, method.signature, target == nullptr});
}

}  // namespace engine::java
