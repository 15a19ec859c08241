/*
 * Implements the fixture that is a test and a driver in one. The constructor starts to collect log
 * lines, the commands turn a failure into an exception that ends the test, and the destructor
 * checks for missing assets, reports a failed test and shuts the game down. The log is shared with
 * whatever thread writes to it and is therefore read and written under a mutex.
 */
#include "DrivenTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "GLLabelShadow.h"
#include "GLLabelTTF.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

constexpr std::size_t kReportedLogLines = 8;
constexpr std::size_t kReportedLineLength = 200;

bool anyContains(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts,
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// GoogleTest separates the parts of a parameterized test's name by slashes, which would act as
// folders in a file name. A running test is required, since current_test_info() is null otherwise.
std::string currentTestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    std::ranges::replace(name, '/', '-');
    return name;
}

std::filesystem::path shotFile(const std::string& name) {
    const auto folder = std::filesystem::path(VASKOR_BINARY_DIR) / "shots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TextLook& look) {
    // Indexed by the value of Kind, so the order must follow the enum.
    constexpr const char* kKinds[] = {"plain", "shadowed", "outlined", "bitmap"};
    return out << fmt::format("{} {} ({}, {}, {})", kKinds[static_cast<int>(look.kind)], look.size,
                              look.color.r, look.color.g, look.color.b);
}

TextLook DrivenTest::textLook(const Target& text, driver::Caller caller) {
    const auto node = expect(text, kPatience, caller).node.lock();
    if (std::dynamic_pointer_cast<BitmapLabel>(node)) return {TextLook::Kind::Bitmap, 0, node->color()};
    const auto label = std::dynamic_pointer_cast<Label>(node);
    // fail() does not return, so label is not null below.
    if (!label) fail(fmt::format("{} is not a text", text.describe()), caller);
    TextLook look{TextLook::Kind::Plain, label->fontSize(), label->color()};
    // The driver gives the front text of a shadowed or outlined one.
    const Node* holder = node->parent();
    // The kind is a property of the parent and not of the label itself. A text without a parent
    // stays Plain, as dynamic_cast of null gives null.
    if (dynamic_cast<const GLLabelShadow*>(holder)) look.kind = TextLook::Kind::Shadowed;
    if (dynamic_cast<const GLLabelTTF*>(holder)) look.kind = TextLook::Kind::Outlined;
    return look;
}

DrivenTest::DrivenTest() : Driver({}) {
    assets::clearMissing();
    setLogSink([this](std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(line);
    });
}

// The checks are here and not in TearDown, which a derived fixture could override.
DrivenTest::~DrivenTest() {
    // The order counts: a missing asset is itself a failure, so it is looked for before
    // HasFailure() is asked. The report needs the views and the screen, which are there only until
    // quit(). The sink uses this object and is removed last, so that lines logged while quitting
    // still have somewhere to go.
    checkAssets();
    if (HasFailure()) reportFailure();
    device().quit();
    setLogSink({});
}

bool DrivenTest::played(std::string_view sound) {
    return anyContains(audio::played(), sound);
}

bool DrivenTest::logged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    return anyContains(log_, text);
}

void DrivenTest::snap(const std::string& name) {
    shot(shotFile(name));
}

void DrivenTest::fail(const std::string& reason, driver::Caller caller) {
    // Reported with the caller's file and line, so the message points at the test and not at this
    // function.
    ADD_FAILURE_AT(caller.file, caller.line) << reason;
    // GoogleTest takes this exception for a failure that has been reported.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, caller.file, caller.line, reason.c_str()});
}

void DrivenTest::checkAssets() const {
    std::vector<std::string> missing = assets::missing();
    // Works on a copy of the list, so the names allowed here are not removed from the record of
    // the assets module.
    std::erase_if(missing, [&](const std::string& name) { return allowedMissing_.contains(name); });
    if (!missing.empty()) ADD_FAILURE() << fmt::format("missing assets: {}", fmt::join(missing, " "));
}

void DrivenTest::reportFailure() {
    fmt::print("views: {}\n{}\n", fmt::join(views(), " "), driver::Screen().describe());
    const std::filesystem::path file = shotFile(currentTestName());
    if (screenshot().savePng(file)) fmt::print("screenshot: {}\n", file.string());

    const std::scoped_lock lock(logMutex_);
    // Starts eight lines before the end: with 20 lines at 12, with 3 lines at 0. The min keeps the
    // unsigned subtraction from wrapping round.
    for (std::size_t line = log_.size() - std::min(log_.size(), kReportedLogLines); line < log_.size();
         ++line) {
        fmt::print("log: {}\n", log_[line].substr(0, kReportedLineLength));
    }
}

}  // namespace vaskor
