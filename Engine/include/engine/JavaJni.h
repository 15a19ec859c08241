// The Java bridge's back end for a real virtual machine.
#pragma once

#include "engine/Java.h"

#include <jni.h>

namespace engine::java {

/// Calls must come from threads that the virtual machine knows. They leave no local reference behind.
std::shared_ptr<Backend> makeJniBackend(JavaVM* vm);

/// A Java string as standard UTF-8 (not JNI's modified form); the empty text for null.
std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace engine::java
