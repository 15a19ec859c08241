/*
 * Runs one Java machine for the whole process and checks after each test that it printed nothing
 * and that nothing was left open or leaked. recordOutput() serves as the machine's print hook and
 * gathers its text in machineOutput, guarded by outputMutex. SetUp() hands the test's folders to
 * Java as system properties. TearDown() shuts the library down before it counts, so that what the
 * shutdown releases is not reported.
 */
#include "JvmFixture.h"

#include "GLSys.h"
#include "GameNative.h"
#include "QmFile.h"
#include "engine/JavaJni.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace vaskor {
namespace {

namespace java = engine::java;

std::mutex outputMutex;
std::string machineOutput;

/// Everything that the machine prints, its JNI warnings included, comes through here.
jint JNICALL recordOutput(std::FILE* stream, const char* format, va_list arguments) {
    // Longer text is cut to 4095 characters, though the returned size is the full length.
    std::array<char, 4096> text{};
    const int size = std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stream);
    const std::lock_guard lock(outputMutex);
    machineOutput += text.data();
    return size;
}

/// Starts the machine and has Java load the library, whose JNI_OnLoad then sets up the bridge.
bool startMachine() {
    std::string classPath = "-Djava.class.path=" VASKOR_BINARY_DIR "/Tests/java";
    std::string checkJni = "-Xcheck:jni";
    std::string serialCollector = "-XX:+UseSerialGC";
    std::string outputHook = "vfprintf";
    // The options point into the strings above, which must outlive the creation of the machine.
    JavaVMOption options[] = {{classPath.data()},
                              {checkJni.data()},
                              {serialCollector.data()},
                              {outputHook.data(), reinterpret_cast<void*>(recordOutput)}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return false;
    return java::makeJniBackend(vm)
        ->invoke(nullptr, {kJNIPakageName, "loadGame", "(Ljava/lang/String;)V"},
                 {VASKOR_BINARY_DIR "/lib/libvaskor.so"})
        .has_value();
}

int askNumber(const char* className, const char* method) {
    // A failed call gives -1, which never equals the expected 0.
    return java::callStatic({className, method, "()I"}).value_or(-1).integer();
}

}  // namespace

void JvmFixture::SetUp() {
    // A process can have only one machine, and only once.
    static const bool started = startMachine();
    ASSERT_TRUE(started);
    setProperty("assets", packaged.path());
    setProperty("data", writable.path());
    setProperty("server", "");
}

void JvmFixture::TearDown() {
    native::nativeShutdown();
    EXPECT_EQ(askNumber(kAssetReaderClass, "openFiles"), 0);
    EXPECT_EQ(askNumber("com/quillmar/lib/Lent", "survivors"), 0) << "a JNI reference was leaked";
    const std::lock_guard lock(outputMutex);
    // Emptied even when the check fails, so one test's warnings are not charged to the next.
    EXPECT_EQ(std::exchange(machineOutput, {}), "");
}

void JvmFixture::setProperty(const std::string& name, const std::string& value) {
    ASSERT_TRUE(java::callStatic(
        {"java/lang/System", "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {name, value}));
}

}  // namespace vaskor
