#include "Sweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "GLModeLayer.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "Server/Account.h"
#include "Server/Server.h"
#include "SignIn.h"
#include "Tags.h"
#include "ViewIds.h"
#include "engine/Assets.h"
#include "engine/EditBox.h"

namespace sweep {

using namespace vaskor;
using namespace faults;

namespace {

/// How long a step waits for what it is to press, in seconds of the virtual clock.
constexpr double kStepPatience = 10;
/// For a list to slide in, or a button to come to rest.
constexpr double kSecondsToSettle = 0.5;
/// For the answers that were held to arrive, and for what they show to end.
constexpr double kSecondsAfterRelease = 3;
/// The longest tutorial, in taps a second apart.
constexpr int kMostGuideSeconds = 900;
/// More than a day allows for.
constexpr int kManyFights = 1000;
/// The steps of "stage".
constexpr const char* kToFirstStage[] = {
    "press 战场按钮", "wait 1", "press 青石古道", "wait 1", "press 断桥伏兵",
};
constexpr engine::Point kScreenCentre{320, 480};
constexpr engine::Point kExplorationStepAt{320, 76};

}  // namespace

Sweep::Sweep(const desktop::Options& options) : Monkey(options) {}

void Sweep::run(const Journey& journey, std::optional<faults::Fault> fault,
                const std::set<std::string>& only) {
    if (journey.user != std::string("newcomer")) device().server()->account(journey.user);
    initialWorld_ = device().server()->world();

    replay(journey, {}, {});
    checkBelongings();
    for (const sandbox::ReceivedRequest& request : device().server()->requests()) {
        if (isCommand(request.name)) commands_.insert(request.name);
    }
    if (!fault) return;
    for (const std::string& command : commands_) {
        if (only.empty() || only.contains(command)) replay(journey, command, fault);
    }
    device().quit();
    if (engine::Node::liveCount() > 0)
        fail(fmt::format("{} nodes outlive the game", engine::Node::liveCount()), {});
}

void Sweep::replay(const Journey& journey, const std::string& command, std::optional<faults::Fault> fault) {
    sandbox::Server& server = *device().server();
    replays_.push_back(fault ? fmt::format("{} {} {}", journey.name, command, nameOf(*fault)) : journey.name);
    record("-- replaying " + replays_.back());

    device().quit();
    // A spoilt value may name a picture that there is not, which shows as nothing.
    checksAssets_ = !fault || !faults::spoilsValues(*fault);
    engine::assets::clearMissing();
    server.answerNormally();
    server.editWorld([&](sandbox::World& world) { world = initialWorld_; });
    if (journey.prepare) journey.prepare(server, journey.user);
    if (fault) inject(server, command, *fault);
    device().launch();
    step();

    bool whole = true;
    std::istringstream steps(journey.steps);
    for (std::string line; whole && std::getline(steps, line);) {
        line.erase(0, line.find_first_not_of(' '));
        if (line.empty()) continue;
        record(line);
        whole = perform(line);
        if (!whole && !fault) {
            fail(fmt::format("the journey {} broke off at \"{}\" without a fault", journey.name, line), {});
        }
        if (server.heldAnswers() > 0) {
            leaveAskingScreen();
            whole = false;
        }
    }
    server.answerNormally();
    server.releaseAnswers();
    wait(kSecondsAfterRelease);
    goHome();
    checkNodes(fault == Fault::Huge ? kNodesOfHugeNumbers : 0);
}

bool Sweep::perform(const std::string& line) {
    const std::string verb = line.substr(0, line.find(' '));
    const std::string argument = verb.size() < line.size() ? line.substr(verb.size() + 1) : std::string();
    std::istringstream numbers(argument);
    float x = 0, y = 0, toX = 0, toY = 0, seconds = 0;
    try {
        const driver::Target target = argument.starts_with('=') ? driver::Target(argument.substr(1)).exactly()
                                                                : driver::Target(argument);
        if (verb == "press") return pressWhenShown(target, kStepPatience);
        if (verb == "maybe") {
            pressWhenShown(target, kSecondsToSettle);
        } else if (verb == "tap" && numbers >> x >> y) {
            tap(x, y);
        } else if (verb == "drag" && numbers >> x >> y >> toX >> toY) {
            drag({x, y}, {toX, toY});
        } else if (verb == "wait" && numbers >> seconds) {
            wait(seconds);
        } else if (verb == "type") {
            if (!engine::EditBox::focused()) return false;
            type(argument);
        } else if (verb == "enter") {
            driver::reachLoginFace(*this);
            driver::enterHub(*this);
        } else if (verb == "away" && numbers >> seconds) {
            background();
            skipTime(std::chrono::hours(static_cast<int>(seconds)));
            foreground();
            step();
        } else if (verb == "tired") {
            device().server()->editAccount(device().activity().user(), [](sandbox::Account& account) {
                account.stamina.value = 0;
                account.warWill.value = 0;
                account.daily.arenaFights = kManyFights;
            });
        } else if (verb == "stage") {
            return std::ranges::all_of(kToFirstStage, [this](const char* step) { return perform(step); });
        } else if (verb == "guide") {
            followGuide();
        } else if (verb == "open" && argument == "bind-account") {
            MainFrameScene::setContentVIew(Routes::create(VIEW_BIND_ACCOUNT));
            step();
        } else {
            throw std::logic_error("a journey has a step that the sweep does not know: " + line);
        }
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

bool Sweep::pressWhenShown(const driver::Target& target, double patience) {
    if (!runUntil([&] { return shows(target); }, patience)) return false;
    wait(kSecondsToSettle);
    if (!shows(target)) return false;
    press(target);
    return true;
}

// The finger points at a copy of the button to tap, laid over everything else. A step without it is read
// by a tap anywhere, or, on the exploration map, by a tap on its step button. A held answer ends the
// following, as it ends any other step, so that the screen that asked is left; taps that asked again and
// again would pile up answers that the server holds.
void Sweep::followGuide() {
    for (int second = 0; second < kMostGuideSeconds; ++second) {
        if (device().server()->heldAnswers() > 0) return;
        if (views() == std::vector{int{VIEW_MAIN}} && !_MainFrameView.childByTag(TAG_GUIDE_OVERLAY) &&
            !shows("教学") && !shows("新手引导")) {
            return;
        }
        const auto overlay =
            std::dynamic_pointer_cast<GLModeLayer>(_MainFrameView.childByTag(TAG_GUIDE_OVERLAY));
        if (shows("升级底图")) {
            press("升级底图");
        } else if (overlay && overlay->subMenu() && !overlay->subMenu()->children().empty() &&
                   shows("教学手指头")) {
            tap(overlay->subMenu()->children().at(0)->screenBounds().centre());
        } else if (shows("前进图标")) {
            press("前进图标");
        } else if (shows("移动卡片") || !shows("探险")) {
            tap(kScreenCentre);
        } else {
            tap(kExplorationStepAt);
        }
        wait(1);
    }
    throw std::runtime_error("the tutorial did not end");
}

}  // namespace sweep
