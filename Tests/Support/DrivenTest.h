// What the Journey and SceneTest fixtures share. The test is itself the driver (see Driver.h for wait, tap,
// press, expect, shows and the rest), on a fresh data folder and beside a sandbox server of its own.
//
// A command that fails ends the test at the calling line. A failed test prints what was on the screen and the
// end of the log, and leaves a screenshot in the build's shots/ folder. Any missing asset fails the test.
#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Common.h"
#include "Driver.h"

namespace vaskor {

using driver::Target;

/// How a text is drawn. A bitmap font has no size of its own.
struct TextLook {
    enum class Kind { Plain, Shadowed, Outlined, Bitmap };

    Kind kind = Kind::Plain;
    float size = 0;
    Color color = kWhite;

    bool operator==(const TextLook&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TextLook& look);
};

class DrivenTest : public testing::Test, public driver::Driver {
public:
    /// The look of the text that the target names, once it shows.
    TextLook textLook(const Target& text, driver::Caller caller = {});

    /// Include "Server/Server.h" to use it.
    sandbox::Server& server() { return *device().server(); }
    desktop::Activity& activity() { return device().activity(); }

    /// Whether the effect or track has been started, by a part of its file name.
    static bool played(std::string_view sound);
    /// Whether a line of the log contains the text.
    bool logged(std::string_view text) const;

    /// Saves the screen as shots/<name>.png in the build folder, for a person to look at.
    void snap(const std::string& name);

    /// For a test of what happens without that asset.
    void allowMissing(std::string asset) { allowedMissing_.insert(std::move(asset)); }

protected:
    DrivenTest();
    ~DrivenTest() override;

    [[noreturn]] void fail(const std::string& reason, driver::Caller caller) override;

private:
    void checkAssets() const;
    void reportFailure();

    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::set<std::string> allowedMissing_;
};

}  // namespace vaskor
