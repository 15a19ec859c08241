#include "engine/JavaJni.h"

#include "JavaSignature.h"
#include "engine/Log.h"

namespace engine::java {
namespace {

/// Room for the class, the result and the helpers of a text conversion; each argument adds as much again.
constexpr jint kLocalsPerValue = 8;

JNIEnv* environmentOf(JavaVM* vm) {
    void* env = nullptr;
    return vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// Clears a pending exception, which every further JNI call requires, and tells whether there was one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
        threw(env);
    }
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

class GlobalReference : public Instance {
public:
    GlobalReference(JavaVM* vm, jobject object) : vm_(vm), object_(environmentOf(vm)->NewGlobalRef(object)) {}
    ~GlobalReference() override {
        if (JNIEnv* env = environmentOf(vm_)) env->DeleteGlobalRef(object_);
    }
    GlobalReference(const GlobalReference&) = delete;
    GlobalReference& operator=(const GlobalReference&) = delete;

    /// Null for an object of another back end.
    static jobject of(const Object& object) {
        const auto* reference = dynamic_cast<const GlobalReference*>(object.get());
        return reference ? reference->object_ : nullptr;
    }

private:
    JavaVM* vm_;
    jobject object_;
};

jbyteArray toByteArray(JNIEnv* env, const std::string& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    if (threw(env)) return nullptr;
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return threw(env) ? nullptr : array;
}

std::string fromByteArray(JNIEnv* env, jbyteArray array) {
    const jsize size = env->GetArrayLength(array);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    return threw(env) ? std::string() : bytes;
}

/// Goes through Java's own decoder: NewStringUTF takes only modified UTF-8 and aborts on anything else.
jobject toString(JNIEnv* env, const std::string& text) {
    jbyteArray bytes = toByteArray(env, text);
    if (!bytes) return nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : string;
}

jvalue toJni(JNIEnv* env, const Value& value, Type type) {
    switch (type) {
        case Type::Int: return {.i = value.integer()};
        case Type::Float: return {.f = value.real()};
        case Type::Text: return {.l = toString(env, value.text())};
        case Type::Bytes: return {.l = toByteArray(env, value.bytes())};
        default: return {.l = GlobalReference::of(value.object())};
    }
}

/// A method that has been looked up, on an object or, without one, on its class.
struct BoundMethod {
    jvalue call(Type result, const jvalue* arguments) const {
        switch (result) {
            case Type::Void:
                object ? env->CallVoidMethodA(object, id, arguments)
                       : env->CallStaticVoidMethodA(owner, id, arguments);
                return {.l = nullptr};
            case Type::Int:
                return {.i = object ? env->CallIntMethodA(object, id, arguments)
                                    : env->CallStaticIntMethodA(owner, id, arguments)};
            case Type::Float:
                return {.f = object ? env->CallFloatMethodA(object, id, arguments)
                                    : env->CallStaticFloatMethodA(owner, id, arguments)};
            default:
                return {.l = object ? env->CallObjectMethodA(object, id, arguments)
                                    : env->CallStaticObjectMethodA(owner, id, arguments)};
        }
    }

    JNIEnv* env;
    jclass owner;
    jobject object;
    jmethodID id;
};

std::optional<BoundMethod> lookUp(JNIEnv* env, const Object& target, const Method& method) {
    jclass owner = env->FindClass(method.className.c_str());
    if (threw(env)) return std::nullopt;
    jobject object = GlobalReference::of(target);
    if (target && (!object || !env->IsInstanceOf(object, owner))) return std::nullopt;
    const char* name = method.name.c_str();
    const char* signature = method.signature.c_str();
    jmethodID id =
        object ? env->GetMethodID(owner, name, signature) : env->GetStaticMethodID(owner, name, signature);
    if (threw(env)) return std::nullopt;
    return BoundMethod{env, owner, object, id};
}

class JniBackend : public Backend {
public:
    explicit JniBackend(JavaVM* vm) : vm_(vm) {}

    Result invoke(const Object& target, const Method& method, const Arguments& arguments) override {
        JNIEnv* env = environmentOf(vm_);
        const auto signature = Signature::parse(method.signature);
        if (!env || !signature) return std::nullopt;

        const LocalFrame frame(env, kLocalsPerValue * static_cast<jint>(arguments.size() + 1));
        const auto bound = lookUp(env, target, method);
        if (!bound) return std::nullopt;
        std::vector<jvalue> values;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            values.push_back(toJni(env, arguments[i], signature->parameters[i]));
        }
        const jvalue result = bound->call(signature->result, values.data());
        if (!threw(env)) return fromJni(env, result, signature->result);
        log("java: {} threw an exception", method.name);
        return Value();
    }

    bool has(const Object& target, const Method& method) override {
        JNIEnv* env = environmentOf(vm_);
        if (!env) return false;
        const LocalFrame frame(env, kLocalsPerValue);
        return lookUp(env, target, method).has_value();
    }

private:
    Value fromJni(JNIEnv* env, jvalue value, Type type) const {
        if (type == Type::Int) return value.i;
        if (type == Type::Float) return value.f;
        if (!value.l) return {};
        if (type == Type::Text) return toUtf8(env, static_cast<jstring>(value.l));
        if (type == Type::Bytes) return Bytes{fromByteArray(env, static_cast<jbyteArray>(value.l))};
        return Object(std::make_shared<GlobalReference>(vm_, value.l));
    }

    JavaVM* vm_;
};

}  // namespace

std::shared_ptr<Backend> makeJniBackend(JavaVM* vm) {
    return std::make_shared<JniBackend>(vm);
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env, kLocalsPerValue);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jobject bytes = env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? std::string() : fromByteArray(env, static_cast<jbyteArray>(bytes));
}

}  // namespace engine::java
