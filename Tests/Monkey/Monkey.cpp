#include "Monkey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

#include "Belongings.h"
#include "Circumstances.h"
#include "GameData.h"
#include "Guide.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "Server/Server.h"
#include "SignIn.h"
#include "ViewIds.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/EditBox.h"

namespace monkey {

using namespace engine;
using namespace vaskor;
using namespace std::chrono_literals;

namespace {

constexpr const char* kVeteran = "veteran";
constexpr int kActionsPerRound = 250;
/// The monkey stays put for so many actions, so that longer tasks get finished too, then roams for as many.
constexpr int kActionsPerMood = 40;
constexpr std::size_t kJournalLength = 40;
/// Real seconds without an action, after which SIGALRM ends a game that hangs.
constexpr unsigned kHangSeconds = 120;

constexpr Rect kWholeScreen{{}, kDesignSize};
/// A hasty tap leaves no frame before the next action, which so meets the request in flight.
constexpr float kChanceOfHaste = 0.1f;
constexpr double kDragSeconds = 0.1;
constexpr int kFramesPerSecond = 60;

constexpr const char* kTexts[] = {
    "小倩",       "abc123456",
    "18000905",   "18000917",
    "0",          "-1",
    " ",          "99999999999999999999",
    "%s%n{}\"\\", "VASKOR",
    "a\nb",       "\xff\xe4\xb8",
    "😀",          "很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长的一句话"};
constexpr std::chrono::seconds kAbsences[] = {0s, 5s, 10min, 1h, 3h, 25h};

/// No button leads to these, so a round may begin on one.
constexpr int kUnlinkedScreens[] = {VIEW_FAQ,           VIEW_STRATEGY,       VIEW_BIND_ACCOUNT,
                                    VIEW_OLD_ITEM_LIST, VIEW_OLD_EQUIP_LIST, VIEW_OLD_FORMATIONS,
                                    VIEW_ELITE,         VIEW_TEAM_BOSS_LIST};
constexpr float kChanceOfUnlinkedScreen = 0.5f;

// The way home. It is long enough to sit through a battle, or through the whole tutorial.
constexpr int kMostStepsHome = 1500;
constexpr double kSecondsPerStepHome = 0.3;
constexpr Point kHomeTabAt{319, 78};
constexpr Point kBagTabAt{171, 62};
constexpr Point kSystemButtonAt{591, 880};

/// Toasts and effects have ended after this long.
constexpr double kSecondsToSettle = 3;
/// The home map's badges and the header's digits come and go.
constexpr int kNodesThatVary = 30;
/// The server client is a node, for its timers.
constexpr int kNodesOutsideScene = 1;

/// What the sandbox says to a request that no client should send. The second is also its answer to values
/// that it cannot read, which a client may rightly send back once it has been given them in a spoilt answer.
constexpr const char* kUnknownCommand = "未知的命令";
constexpr const char* kServerError = "服务器出错了";

/// An answer is held for so many seconds at most, and then its screen is left for it.
constexpr double kSecondsWhileHeld = 5;
constexpr int kTapsToCloseAScreen = 3;

bool leadsHome(const Control& control) {
    return control.everywhere ? control.area.contains(kHomeTabAt) : control.leaves();
}

bool showsOnly(const Survey& survey, int viewId) {
    return !survey.hasModal() && survey.views() == std::vector{viewId};
}

}  // namespace

Monkey::Monkey(const desktop::Options& options, float spoilShare)
    : Driver(options), dice_(options.seed.value()) {
    if (spoilShare > 0) spoiler_ = std::make_unique<Spoiler>(*device().server(), *options.seed, spoilShare);
}

void Monkey::play(int actions) {
    device().server()->editWorld([&](sandbox::World& world) { world.showNotices = dice_.chance(0.3f); });
    if (const std::string user = device().activity().user(); user == kVeteran)
        device().server()->editAccount(user, [&](auto& account) { castCircumstances(account, dice_); });
    device().launch();
    step();
    while (actions_ < actions) {
        const int end = std::min(actions, actions_ + kActionsPerRound);
        while (actions_ < end) {
            act();
            noteSpoiltAnswers();
            tendHeldAnswers();
            checkControls();
        }
        // Nothing else draws.
        screenshot();
        releaseHeldAnswers();
        goHome();
        checkBelongings();
        checkNodes(answersSpoilt() ? kNodesOfHugeNumbers : 0);
        if (dice_.chance(kChanceOfUnlinkedScreen)) openUnlinkedScreen();
    }
    releaseHeldAnswers();
    device().quit();
    if (Node::liveCount() > 0) fail(fmt::format("{} nodes outlive the game", Node::liveCount()), {});
}

Survey Monkey::look() {
    Survey survey;
    viewsSeenLast_ = survey.views();
    reached_.insert(survey.views().begin(), survey.views().end());
    if (survey.hasModal()) checkScreen();
    if (showsOnly(survey, VIEW_MAIN) && !Guide::active()) checkBars(survey);
    if (checksAssets_ && !valuesSpoilt() && !assets::missing().empty())
        fail(fmt::format("missing assets: {}", fmt::join(assets::missing(), " ")), {});
    return survey;
}

void Monkey::record(const std::string& action) {
    alarm(kHangSeconds);
    noteSpoiltAnswers();
    note(action);
}

void Monkey::note(const std::string& line) {
    if (journal_.size() == kJournalLength) journal_.pop_front();
    journal_.push_back(fmt::format("{} [{}] {}", actions_, fmt::join(viewsSeenLast_, " "), line));
}

// They were spoilt since the last note, during the latest action or the steps after it.
void Monkey::noteSpoiltAnswers() {
    if (!spoiler_) return;
    for (const std::string& spoilt : spoiler_->takeNews()) {
        note("   (spoilt " + spoilt + ")");
        spoilt_.push_back(fmt::format("{}: {}", actions_, spoilt));
    }
}

// Playing

void Monkey::act() {
    struct Habit {
        void (Monkey::*act)();
        float weight;
    };
    static constexpr Habit kHabits[] = {
        {&Monkey::useControl, 840},  {&Monkey::holdControl, 10}, {&Monkey::tapAnywhere, 70},
        {&Monkey::dragAnywhere, 30}, {&Monkey::linger, 40},      {&Monkey::leaveAndComeBack, 9},
        {&Monkey::expireLogin, 1},
    };
    std::vector<float> weights;
    for (const Habit& habit : kHabits) weights.push_back(habit.weight);

    ++actions_;
    if (EditBox::focused() && dice_.chance(0.8f)) typeSomething();
    (this->*kHabits[dice_.weighted(weights)].act)();
}

void Monkey::useControl() {
    const Survey survey = look();
    if (survey.controls().empty()) return linger();
    const Control& control =
        curiosity_.choose(survey, dice_, actions_ % kActionsPerRound / kActionsPerMood % 2 == 0);
    // A layer without buttons waits for a tap, or for its show to end.
    if (survey.hasModal() && std::ranges::none_of(survey.controls(), &Control::modal)) wait(0.3);
    use(control);
}

// What was pressed may be covered or gone by the time that it is let go.
void Monkey::holdControl() {
    const Survey survey = look();
    if (survey.controls().empty()) return;
    const Control& control = dice_.oneOf(survey.controls());
    const Point at = control.area.centre();
    const float seconds = dice_.between(0.5f, 4);
    record(fmt::format("hold {:.0f} {:.0f} {} for {:.1f}", at.x, at.y, control.name, seconds));
    director().touches().began(at);
    wait(seconds);
    director().touches().ended(at);
    step();
}

void Monkey::use(const Control& control) {
    if (control.kind != Control::Kind::Surface) {
        return touch(dice_.chance(0.7f) ? control.area.centre() : pointIn(control.area), control.name);
    }
    const auto spot = [&] {
        return !control.spots.empty() && dice_.chance(0.5f) ? dice_.oneOf(control.spots)
                                                            : pointIn(control.area);
    };
    const Point from = spot();
    if (dice_.chance(0.4f)) return touch(from, "");
    swipe(from, dice_.chance(0.5f) ? spot() : Point{from.x, kDesignSize.height});
}

void Monkey::tapAnywhere() {
    touch(pointIn(kWholeScreen), "");
}

void Monkey::dragAnywhere() {
    const Point from = pointIn(kWholeScreen);
    swipe(from, pointIn(kWholeScreen));
}

void Monkey::typeSomething() {
    const std::string text = dice_.oneOf(kTexts);
    record("type " + text);
    if (dice_.chance(0.7f)) EditBox::focused()->setText("");
    type(text);
}

void Monkey::linger() {
    const float seconds = dice_.between(0.1f, 2);
    record(fmt::format("wait {:.1f}", seconds));
    wait(seconds);
}

void Monkey::leaveAndComeBack() {
    const std::chrono::seconds absence = dice_.oneOf(kAbsences);
    record(fmt::format("background for {} s", absence.count()));
    // Sometimes with a finger on the screen.
    if (dice_.chance(0.3f)) director().touches().began(pointIn(kWholeScreen));
    background();
    skipTime(absence);
    foreground();
}

void Monkey::expireLogin() {
    record("expire the login");
    device().server()->editWorld([](sandbox::World& world) {
        for (auto& entry : world.accounts) entry.second.secureKey.clear();
    });
}

void Monkey::openUnlinkedScreen() {
    const int viewId = dice_.oneOf(kUnlinkedScreens);
    record(fmt::format("open view {}", viewId));
    // No screen leads to these, so they are opened as a tab of the bottom bar opens its screen, with both of
    // the hub's menus on: whatever the screen before had switched off says nothing of a way in that none has.
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    MainFrameScene::setContentVIew(Routes::create(viewId));
    step();
}

void Monkey::touch(Point at, const std::string& name) {
    const bool hasty = dice_.chance(kChanceOfHaste);
    record(fmt::format("tap {:.0f} {:.0f} {}{}", at.x, at.y, name, hasty ? " (hasty)" : ""));
    if (!hasty) return tap(at);
    director().touches().began(at);
    director().touches().ended(at);
    // The server has answered, so that the run repeats; the game hears of it in the next frame.
    awaitTransfers();
}

void Monkey::swipe(Point from, Point to) {
    record(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    drag(from, to, kDragSeconds);
}

Point Monkey::pointIn(const Rect& area) {
    return {dice_.between(area.left(), area.right()), dice_.between(area.bottom(), area.top())};
}

// Held answers

void Monkey::tendHeldAnswers() {
    if (device().server()->heldAnswers() == 0) {
        heldSince_.reset();
        return;
    }
    if (!heldSince_) {
        heldSince_ = frame();
        heldViews_ = views();
    } else if (views() != heldViews_) {
        releaseHeldAnswers();
    } else if (static_cast<double>(frame() - *heldSince_) >= kSecondsWhileHeld * kFramesPerSecond) {
        leaveAskingScreen();
        releaseHeldAnswers();
    }
}

void Monkey::releaseHeldAnswers() {
    heldSince_.reset();
    if (device().server()->heldAnswers() == 0) return;
    record("-- releasing the held answers");
    device().server()->releaseAnswers();
    step();
}

void Monkey::leaveAskingScreen() {
    const std::vector<int> asking = views();
    for (int attempt = 0; attempt < kTapsToCloseAScreen && views() == asking; ++attempt) {
        record("-- leaving the screen that asked");
        tap(kHomeTabAt);
        wait(1);
    }
    if (views() == asking && !asking.empty()) {
        record("-- closing the screen that asked");
        // What stands on the hub over the content (a hero's detail, feeding, evolution) belongs to the screen
        // that goes, and no way of the game leaves it there over another screen.
        for (const int viewId : viewsOnHub()) _MainFrameView.removeChildByTag(viewId);
        MainFrameScene::setContentVIew(Routes::create(asking.back() == VIEW_MAIN ? VIEW_BAG : VIEW_MAIN));
        step();
    }
}

// The way home

void Monkey::goHome() {
    record("-- going home");
    for (int steps = 0; steps < kMostStepsHome; ++steps) {
        const Survey survey = look();
        if (showsOnly(survey, VIEW_MAIN) && !Guide::active() && tabsWork()) return;
        takeStepHome(survey);
        wait(kSecondsPerStepHome);
        tendHeldAnswers();
    }
    fail("trapped: the home map cannot be reached", {});
}

// A home map whose bars are dead is no home.
bool Monkey::tabsWork() {
    tap(kBagTabAt);
    if (!showsOnly(look(), VIEW_BAG)) return false;
    tap(kHomeTabAt);
    wait(kSecondsToSettle);
    return showsOnly(look(), VIEW_MAIN);
}

void Monkey::takeStepHome(const Survey& survey) {
    if (EditBox::focused()) typeSomething();
    if (survey.controls().empty() || dice_.chance(0.1f)) return tapAnywhere();
    std::vector<float> weights;
    for (const Control& control : survey.controls()) {
        const bool covered = survey.hasModal() && !control.modal;
        weights.push_back(covered ? 0.01f : leadsHome(control) ? 30 : 1);
    }
    use(survey.controls()[dice_.weighted(weights)]);
}

// The checks

void Monkey::checkControls() {
    if (const std::string dead = deadControlsReport(); !dead.empty()) fail(dead, {});
}

void Monkey::checkScreen() {
    const driver::Screen screen;
    for (const char* text : {kUnknownCommand, kServerError}) {
        if (text == kServerError && answersSpoilt()) continue;
        if (screen.find(text)) fail(fmt::format("the server said {}", text), {});
    }
}

void Monkey::checkBars(const Survey& home) {
    for (const Point at : {kHomeTabAt, kSystemButtonAt}) {
        const auto liesThere = [&](const Control& control) {
            return control.everywhere && control.area.contains(at);
        };
        if (std::ranges::none_of(home.controls(), liesThere))
            fail(fmt::format("the home map's button at {} {} is dead", at.x, at.y), {});
    }
}

void Monkey::checkNodes(int moreAtHome) {
    const int inScene = Survey::nodesInScene();
    if (const int outside = Node::liveCount() - inScene; outside > kNodesOutsideScene)
        fail(fmt::format("{} nodes live outside the scene", outside), {});
    if (!nodesAtHome_) nodesAtHome_ = inScene;
    if (inScene > *nodesAtHome_ + kNodesThatVary + moreAtHome)
        fail(fmt::format("the home map has grown from {} to {} nodes", *nodesAtHome_, inScene), {});
}

void Monkey::checkBelongings() {
    if (answersSpoilt()) return;
    const Json::Value entry = GLJson::parseJson(driver::fetchEntryAnswer(*this));
    // That login has ended the game's session, so the game takes over the new one.
    gameData.secure_key = entry["secure_key"].asString();
    const auto differences = differencesFromLogin(entry["player_data"]);
    if (!differences.empty())
        fail(fmt::format("the client differs from a fresh login:\n  {}", fmt::join(differences, "\n  ")), {});
}

}  // namespace monkey
