// The functions that the Java side finds in libvaskor.so by name. Each forwards to GameNative.h.

#include "GameNative.h"
#include "engine/Director.h"
#include "engine/JavaJni.h"

namespace native = vaskor::native;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::java::setBackend(engine::java::makeJniBackend(vm));
    return JNI_VERSION_1_4;
}

// The renderer's entries. The thread that calls them is the game's main thread.

JNIEXPORT void JNICALL Java_com_quillmar_lib_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                     jint height) {
    native::nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_com_quillmar_lib_GameRenderer_nativeStep(JNIEnv*, jclass) {
    engine::director().step();
}

JNIEXPORT void JNICALL Java_com_quillmar_lib_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    native::nativeOnPause();
}

JNIEXPORT void JNICALL Java_com_quillmar_lib_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    native::nativeOnResume();
}

JNIEXPORT void JNICALL Java_com_quillmar_lib_GameRenderer_nativeShutdown(JNIEnv*, jclass) {
    native::nativeShutdown();
}

// The activity's notices, from any thread.

JNIEXPORT void JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeUpdateRes(JNIEnv*, jclass) {
    native::nativeUpdateRes();
}

JNIEXPORT jint JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeGetPlatform(JNIEnv*, jclass) {
    return native::nativeGetPlatform();
}

JNIEXPORT void JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeLoginStart(JNIEnv*, jclass) {
    native::nativeLoginStart();
}

JNIEXPORT void JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeLogin(JNIEnv* env, jclass,
                                                                                    jstring sessionId,
                                                                                    jstring userId) {
    native::nativeLogin(engine::java::toUtf8(env, sessionId), engine::java::toUtf8(env, userId));
}

JNIEXPORT void JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeCheckPayOrder(JNIEnv*, jclass) {
    native::nativeCheckPayOrder();
}

/// The game has no use for this notice, but the Java side fails to link without it.
JNIEXPORT void JNICALL Java_com_quillmar_game_vaskor_natives_GameNative_nativeCardInputFinish(JNIEnv*,
                                                                                              jclass) {}

}  // extern "C"
