/*
 * Builds the home map, keeps its row of badges up to date and turns taps into screens. GetIn lays
 * down the map picture, the buttons and the clouds, then has CheckMission run at once and again
 * every second to read the flags in `gameData`. A tap reaches MenuItemSel, which looks up the
 * screen by the button's tag, puts it on `viewLayer` and lets the map go. CheckMission uses the
 * badge members without a check, so addButtons must have run before it.
 */
#include "MainView.h"

#include <algorithm>

#include "DataRobot.h"
#include "FrameOrder.h"
#include "GLRes.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "ScreenRoutes.h"
#include "Widgets.h"
#include "engine/Clock.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

constexpr const char* kMap = "地图.png";
constexpr int kArenaLevel = 20;

struct Place {
    int tag;
    ButtonArt art;
    Point at;
};

// Stands apart from the other places because addButtons puts it in the menu before the badges, and
// the others after them.
constexpr Place kBattlefield{VIEW_BATTLEFIELD, {"战场按钮1.png", "战场按钮2.png"}, {281, 217}};
constexpr Place kPlacesOverBadges[] = {
    {VIEW_ARENA, {"擂台1.png", "擂台2.png"}, {235, 605}},
    {VIEW_EXPLORE, {"探险按钮1.png", "探险按钮2.png"}, {511, 599}},
    {VIEW_CONTEST, {"争霸按钮1.png", "争霸按钮2.png"}, {122, 412}},
    {VIEW_ACTIVITIES, {"活动按钮1.png", "活动按钮2.png"}, {540, 365}},
};

// The row starts at x = 70 and moves on by 110 for each badge shown, so four badges stand at 70,
// 180, 290 and 400.
constexpr Point kFirstBadgeAt{70, 734};
constexpr float kBadgeStep = 110;
constexpr float kChatBadgeY = 720;
constexpr float kGateBadgeY = 724;
constexpr Point kGateSwirlAt{40, 60};
// Where the hidden badges wait for the first check, which places each one that shows.
constexpr Point kBossBadgeFirstAt{222, 734};
constexpr Point kChatBadgeFirstAt{222, 734};
constexpr Point kGateBadgeFirstAt{322, 734};

constexpr int kTaskFrames[] = {1, 2, 3, 2, 4, 1};
constexpr int kBossFrames[] = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
// The 1s at the end hold the first frame: 17 entries at 0.08 s last 1.36 s, to which animatedBadge
// adds its second of rest.
constexpr int kChatFrames[] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};

struct Cloud {
    const char* picture;
    float y;
    float lag;  // how far beyond the right edge it starts
    float seconds;
};

// From the back to the front.
constexpr Cloud fuyun[] = {{"浮云2.png", 750, 200, 18}, {"浮云1.png", 710, 0, 10}};

// Rests for a second on the first picture, then plays the frames, forever. The frame lists begin
// and end with 1, so the loop closes without a jump.
Ref<Sprite> animatedBadge(const std::string& prefix, std::span<const int> frames, float secondsPerFrame) {
    auto face = picture(prefix + "1.png");
    face->run(act::forever(
        act::sequence({act::delay(1), act::animate(framesInOrder(prefix, frames), secondsPerFrame)})));
    return face;
}

Ref<Sprite> getbossbutton() {
    return animatedBadge("地图-全服BOSS", kBossFrames, 0.1f);
}

Ref<Sprite> getchatbutton() {
    return animatedBadge("地图-新消息", kChatFrames, 0.08f);
}

Ref<Sprite> getdimenbutton() {
    auto face = picture("地图-次元之门文字.png");
    // `add` hands back the swirl, so only the swirl turns while the lettering in front of it stays
    // still.
    face->add(picture("地图-次元之门.png"), kGateSwirlAt, -1)->run(act::forever(act::rotateBy(2, 360)));
    return face;
}

// Takes the cloud's sprite once across the sky, from right to left.
Action crossing(const Cloud& cloud, const Node& sprite) {
    // Half the width on either side keeps the whole sprite out of sight at both ends. The lag
    // lengthens the way but not the time, so a cloud with a lag also moves faster.
    const float half = sprite.width() / 2;
    return act::sequence({act::place({kDesignSize.width + half + cloud.lag, cloud.y}),
                          act::moveTo(cloud.seconds, {-half, cloud.y})});
}

Ref<Sprite> addCloud(Node& map, const Cloud& cloud) {
    // Far off to the right, so that the cloud is not seen before its crossing puts it in place.
    return map.add(picture(cloud.picture), Point{2 * kDesignSize.width, cloud.y});
}

bool hasClaimableTask(const Records<TaskData>& tasks) {
    return std::ranges::any_of(tasks, [](const auto& task) { return task->state != TASK_NOT_DONE; });
}

// The tags of the world boss, chat and gate badges are no view ids and need cases of their own.
// Other tags go to the route table as they are, so a new button needs a case only if its tag is no
// view id.
Ref<GlobalView> screenFor(int tag) {
    switch (tag) {
        case VIEW_EXPLORE:
            // Both ids must be positive for an exploration to be in progress, the same test as in
            // MainFrameScene::tosearch. With an area but no stage the area list opens.
            return Routes::create(gameData.dup_main_id > 0 && gameData.dup_id > 0 ? VIEW_EXPLORE
                                                                                  : VIEW_EXPLORE_AREAS);
        case VIEW_ACTIVITIES: return Routes::createActivityHub();
        case MAIN_BUTTON_WORLD_BOSS: return Routes::createWorldBoss();
        case MAIN_BUTTON_CHAT: return Routes::create(VIEW_CHAT);
        case MAIN_BUTTON_GATE: return Routes::create(VIEW_GATE_LIST);
        default: return Routes::create(tag);
    }
}

}  // namespace

Ref<MainView> MainView::create() {
    return makeScreen<MainView>(VIEW_MAIN);
}

bool MainView::GetIn() {
    createInfo();
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    MainIndex = VIEW_MAIN;

    GLRes::loadRes("res.main.rzp");
    add(picture(kMap), kScreenCentre);
    addButtons();
    addClouds();
    // The badges start hidden, and the timer alone would leave them so for the first second.
    CheckMission();
    schedule("badges", 1, &MainView::CheckMission);
    offerDailyReward();
    return true;
}

void MainView::onEnter() {
    GlobalView::onEnter();
    MainFrameScene::setProfileButtonEnabled(true);
}

void MainView::onExit() {
    GlobalView::onExit();
    // The children go before the texture is unloaded, because the map's sprite still uses it.
    // onEnter does not build them again; that is GetIn's work.
    removeAllChildren();
    MainFrameScene::setProfileButtonEnabled(false);
    GLRes::unloadTexture(kMap);
}

Ref<Sprite> MainView::taskBadgeFace() {
    return animatedBadge("地图-奖励图标", kTaskFrames, 0.08f);
}

void MainView::addButtons() {
    const auto menu = addMenu(*this);
    menu->setTag(TAG_MAIN_MENU);
    const Handler onTap{this, &MainView::MenuItemSel};
    const auto addPlace = [&](const Place& place) {
        menu->add(button(place.art, onTap), {.at = place.at, .tag = place.tag});
    };
    const auto addBadge = [&](int tag, const Ref<Sprite>& face, Point at) {
        return menu->add(button(face, onTap), {.at = at, .tag = tag, .visible = false});
    };

    addPlace(kBattlefield);
    taskButton = addBadge(VIEW_TASKS, taskBadgeFace(), kFirstBadgeAt);
    bossButton = addBadge(MAIN_BUTTON_WORLD_BOSS, getbossbutton(), kBossBadgeFirstAt);
    chatButton = addBadge(MAIN_BUTTON_CHAT, getchatbutton(), kChatBadgeFirstAt);
    dimenButton = addBadge(MAIN_BUTTON_GATE, getdimenbutton(), kGateBadgeFirstAt);
    for (const Place& place : kPlacesOverBadges) addPlace(place);
}

void MainView::addClouds() {
    for (const Cloud& cloud : fuyun) {
        const auto sprite = addCloud(*this, cloud);
        sprite->run(act::forever(crossing(cloud, *sprite)));
    }
}

void MainView::palyFuyun() {
    const Cloud cloud{fuyun[randomInt(0, 1)].picture, static_cast<float>(randomInt(700, 729)), 0,
                      static_cast<float>(randomInt(8, 10))};
    const auto sprite = addCloud(*this, cloud);
    // Unlike the two lasting clouds this one crosses once and then removes itself, so repeated
    // calls do not pile up sprites.
    sprite->run(act::sequence({crossing(cloud, *sprite), act::remove()}));
}

void MainView::offerDailyReward() {
    if (Guide::active() || gameData.playerData.stop_continue_login != 0) return;
    const std::string today = formatLocalTime("%Y-%m-%d");
    if (GLUserData::load(SLOT_LOGIN_REWARD_DATE) == today) return;
    msglayer.add(Routes::createFirstLoginReward());
    // The day counts as used once the reward has been shown, whether or not the player takes it.
    GLUserData::save(SLOT_LOGIN_REWARD_DATE, today);
}

// Lines up the wanted badges without gaps. With a claimable task and an open gate but no chat or
// boss, the task badge stands at x = 70 and the gate at 180. During the tutorial the task badge is
// hidden and the others stay as they were.
void MainView::CheckMission() {
    const Records<TaskData> tasks = gameData.getTaskBySort();
    taskButton->setVisible(false);
    if (Guide::active()) return;

    float x = kFirstBadgeAt.x;
    // Takes the next place only for a wanted badge, so the order of the calls below is the order
    // on screen.
    const auto lineUp = [&x](Node& badge, bool wanted, float y) {
        badge.setVisible(wanted);
        if (!wanted) return;
        badge.setPosition({x, y});
        x += kBadgeStep;
    };
    lineUp(*taskButton, hasClaimableTask(tasks), kFirstBadgeAt.y);
    lineUp(*chatButton, gameData.new_chat, kChatBadgeY);
    lineUp(*bossButton, gameData.new_boss, kFirstBadgeAt.y);
    lineUp(*dimenButton, gameData.new_ddr, kGateBadgeY);
}

// A failed answer changes nothing here; the map's own timer goes on checking the values already
// held.
void MainView::CheckTask() {
    if (gameData.playerData.isnew != 0) return;
    DataRobot::shareDataRobot().loadNoti({this, [this](const Answer& answer) {
                                              if (answer.ok()) CheckMission();
                                          }});
}

void MainView::MenuItemSel(Node& sender) {
    Guide::mapButtonTapped();
    GameKit::playClickSound();
    // At level 19 the arena only shows the notice and the map stays; from 20 on it opens.
    if (sender.tag() == VIEW_ARENA && gameData.playerData.level < kArenaLevel) {
        return MessageBox::showMsg("提示-20级开启.png");
    }
    // The guide hears only of a screen that was really added. GetOut comes last because the sender
    // belongs to this map's menu, which goes when the map leaves the scene.
    if (const auto screen = viewLayer.add(screenFor(sender.tag()))) Guide::mapScreenOpened(*screen);
    GetOut();
}

}  // namespace vaskor
