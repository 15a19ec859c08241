/*
 * Plays the level-up celebration and closes it again. show() builds a background that is itself
 * one large button, with the data panel on it, and both run their entrances side by side. The
 * shared flag MainFrameScene::upgradeShowFin is the gate: it is shut at the start, opened by the
 * last step of the background's entrance, and asked by the tap handler. A timer, set outside the
 * tutorial, opens it as well and closes the screen without a tap.
 */
#include "LevelUpScreen.h"

#include <fmt/core.h>

#include "FrameOrder.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr const char* kBackground = "升级底图.jpg";
constexpr const char* kDataPanel = "升级数据框.png";

constexpr int kScreenZ = 2001;
// Both starting points lie far to the left, out of sight.
constexpr Point kBackgroundStart{-1920, 480};
constexpr Point kPanelStart{-1050, 300};
constexpr Point kPanelAt{250, 300};
constexpr float kSecondsBeforeClosable = 2;
constexpr float kSecondsShown = 8;

// On the data panel
constexpr Point kSpokesmanAt{350.5, 552.5};
// Returns to pose 1 between the others. The nine frames of 0.1 s take 0.9 s, and framesInOrder
// allows the repeats.
constexpr int kSpokesmanPoses[] = {1, 2, 1, 4, 1, 3, 1, 5, 1};
constexpr Point kFirstLineAt{684, 640};
constexpr Point kLineStep{0, -80};

// Two members of the player record, shown as "before -> now".
struct Change {
    int PlayerData::*before;
    int PlayerData::*now;
};

// The order is that of the lines on the panel, from y 640 down in steps of 80. The sixth line
// stands at 240, so another one would come at 160.
constexpr Change kLines[] = {
    {&PlayerData::oldLevel, &PlayerData::level},
    {&PlayerData::oldPhyStrengthLimit, &PlayerData::phy_strength_limit},
    {&PlayerData::oldWarpathLimit, &PlayerData::warpath_limit},
    {&PlayerData::oldBagLimit, &PlayerData::bag_limit},
    {&PlayerData::oldWitchcraftLimit, &PlayerData::witchcraft_limit},
    {&PlayerData::oldFriendLimit, &PlayerData::friend_limit},
};

Ref<Sprite> spokesman() {
    GLRes::loadPlist("spokesman.plist", "spokesman.png");
    // Stands in pose 1 for 0.7 s, until the panel, which moves from 0.5 to 0.85 s, has nearly
    // arrived.
    auto sprite = picture("代言人_1.png");
    sprite->run(
        act::sequence({act::delay(0.7f), act::animate(framesInOrder("代言人_", kSpokesmanPoses), 0.1f)}));
    return sprite;
}

void DelayShowFinCanClose() {
    MainFrameScene::upgradeShowFin = true;
}

// The screen is removed before its two large pictures are unloaded. The tutorial is told last,
// when the layer is already empty.
void closeAll() {
    upgradeLayer.removeAllChildren();
    GLRes::unloadTexture(kBackground);
    GLRes::unloadTexture(kDataPanel);
    Guide::levelUpClosed();
}

}  // namespace

// Must run while the record still holds the old level: updatePlayerData sets oldLevel to the new
// level only after this returns.
void LevelUpScreen::show() {
    if (!upgradeLayer) return;
    const auto screen = upgradeLayer.add(make<LevelUpScreen>(), {.z = kScreenZ, .tag = DIALOG_LEVEL_UP});
    GameKit::playLevelup();
    GLRes::loadRes("res.main.rzp");
    // Shut before the entrance starts, so that an early tap cannot close the screen.
    MainFrameScene::upgradeShowFin = false;

    addDataPanel(*screen->addBackground());
    // The timer runs on the screen, so that it ends with it.
    if (!Guide::active()) screen->after(kSecondsShown, &DelayShowremoveupgrade);
    Guide::levelUpShown();
}

Ref<MenuItem> LevelUpScreen::addBackground() {
    auto background = addSubMenu(10)->add(button(kBackground, &UpgradeViewFin), kBackgroundStart);
    // The first steps shrink and hide the picture and move it to the centre unseen. It then grows
    // to 1.1, settles at 1 and waits 2 s, so a tap works after about 2.3 s, well before the
    // timer's 8 s.
    background->run(
        act::sequence({act::scaleTo(0.001f, 0.1f), act::hide(), act::moveTo(0.001f, kScreenCentre),
                       act::show(), act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1),
                       act::delay(kSecondsBeforeClosable), act::call(&DelayShowFinCanClose)}));
    return background;
}

void LevelUpScreen::addDataPanel(Node& background) {
    // The panel is a child of the background, so it shares its scaling, and its places count
    // within the background.
    const auto panel = background.add(picture(kDataPanel), kPanelStart, 7);
    panel->run(act::sequence({act::fadeOut(0.001f), act::delay(0.5f),
                              act::spawn({act::fadeIn(0.35f), act::moveTo(0.35f, kPanelAt)})}));
    panel->add(spokesman(), kSpokesmanAt, 4);

    const PlayerData& player = gameData.playerData;
    Point at = kFirstLineAt;
    for (const Change& line : kLines) {
        panel->add(shadowLabel(fmt::format("{} -> {}", player.*line.before, player.*line.now), 36, kGreen),
                   at);
        at = at + kLineStep;
    }
}

// A tap on the background before the entrance is over has no effect.
void LevelUpScreen::UpgradeViewFin() {
    if (MainFrameScene::upgradeShowFin) closeAll();
}

void LevelUpScreen::DelayShowremoveupgrade() {
    // A reward reveal underneath shares the gate, and nothing would open it again.
    MainFrameScene::upgradeShowFin = true;
    closeAll();
}

}  // namespace vaskor
