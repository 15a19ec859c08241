// A phone with nothing on it: empty assets, an empty writable directory, and an activity that knows only
// where that is.
#pragma once

#include "AssetReader.h"
#include "GLSys.h"
#include "GameNative.h"
#include "LogCapture.h"
#include "TemporaryFolder.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/JavaInProcess.h"

#include <gmock/gmock.h>

namespace vaskor {

class BareDevice : public testing::Test {
protected:
    BareDevice() {
        reader_.defineMethods(*java);
        java->defineInstanceGetter(kJNIPakageName, "getInstance");
        answer("getDir", "()Ljava/lang/String;", writable.path().string());
        engine::java::setBackend(java);
        engine::assets::setRoot(packaged.path());
        engine::assets::clearMissing();
    }

    ~BareDevice() override {
        native::nativeShutdown();
        engine::java::setBackend(nullptr);
        engine::assets::setRoot("");
    }

    /// Gives the activity a method with a fixed result.
    void answer(const char* method, const char* signature, const engine::java::Value& result) {
        java->define({kJNIPakageName, method, signature}, [result](const auto&) { return result; });
    }

    /// Gives the asset reader all of its methods again, as the device has them.
    void restoreAssetReader() { reader_.defineMethods(*java); }

    /// Writes a file and gives its path.
    static std::string put(const driver::TemporaryFolder& folder, const std::string& name,
                           const std::string& bytes) {
        std::string path = folder.path() / name;
        EXPECT_TRUE(engine::writeFile(path, bytes));
        return path;
    }

    driver::TemporaryFolder packaged;
    driver::TemporaryFolder writable;
    std::shared_ptr<engine::java::InProcessBackend> java = std::make_shared<engine::java::InProcessBackend>();
    support::LogCapture logged;

private:
    desktop::AssetReader reader_;
};

}  // namespace vaskor
