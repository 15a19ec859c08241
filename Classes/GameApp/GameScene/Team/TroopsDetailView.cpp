/*
 * Draws a single formation and lets the player step to others, upgrade it or put it to use. GetIn
 * builds the frame, arrows and back button once; after that showConent refills the two inner
 * frames and the buttons from `troops` whenever another record is set. The arrows search
 * gameData.troopsList in a circle. Upgrading happens in a dialog on msglayer, which calls Refresh
 * here as it closes, while a successful use updates the shared game data and leads back to the
 * list.
 */
#include "TroopsDetailView.h"

#include <fmt/core.h>

#include <algorithm>

#include "DataRobot.h"
#include "FormationArt.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "TroopsUpgradeView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTitleAt{320, 915};
constexpr Point kBackAt{90, 915};
constexpr Point kNameFrameAt{320, 814.5};
constexpr Point kPreviousAt{30, 814.5};
constexpr Point kNextAt{615, 814.5};
constexpr Point kContentAt{320, 430};
constexpr Point kUpgradeAt{182, 90};
constexpr Point kUseAt{460, 90};
constexpr Point kLoneButtonAt{320, 90};

// In the name frame
constexpr Point kNameEndsAt{340, 50};
constexpr Color kNameColor{255, 241, 151};

// In the content frame
constexpr Point kPortraitAt{89.5, 505.5};
constexpr Point kLevelAt{250, 556};
constexpr Point kRateAt{410, 22};

// Member pointers tie each bonus to its place, so showNumbers draws them all in one loop and a
// further bonus takes just one more row.
constexpr struct {
    int TroopsData::*value;
    Point at;
} kBonuses[] = {
    {&TroopsData::hp, {440, 556}},        {&TroopsData::attack, {250, 516}},
    {&TroopsData::hit, {440, 516}},       {&TroopsData::avoid, {250, 476}},
    {&TroopsData::crit, {440, 476}},      {&TroopsData::phy_def, {250, 436}},
    {&TroopsData::magic_def, {440, 436}},
};

constexpr ButtonArt kPreviousButton{"阵法名大框按钮L1.png", "阵法名大框按钮L2.png"};
constexpr ButtonArt kNextButton{"阵法名大框按钮R1.png", "阵法名大框按钮R2.png"};
constexpr ButtonArt kUpgradeButton{"新阵法_升级按钮1.png", "新阵法_升级按钮2.png"};
constexpr ButtonArt kUseButton{"新阵法_使用按钮1.png", "新阵法_使用按钮2.png"};

}  // namespace

// Null yields no screen, because showConent reads `troops` without a check.
Ref<TroopsDetailView> TroopsDetailView::create(Ref<TroopsData> formation) {
    return formation ? makeScreen<TroopsDetailView>(VIEW_FORMATION_DETAIL, std::move(formation)) : nullptr;
}

// The frame must come first: showConent empties nameFrame and contentFrame and adds to buttonMenu,
// all of which addFrame sets.
bool TroopsDetailView::GetIn() {
    loadSheet("res.bag");
    loadSheet("res.team");
    addFrame();
    showConent();
    return true;
}

// The hub's menus stay off while the detail is up; TroopsListView::onEnter turns them on again.
void TroopsDetailView::onEnter() {
    GlobalView::onEnter();
    setbelowMenuVisible(false);
    setbelowMenuEnabled(false);
    setUpMenuEnabled(false);
}

void TroopsDetailView::addFrame() {
    add(picture("超大框.png"), kScreenCentre)->add(picture("阵法详细title.png"), kTitleAt);
    nameFrame = add(picture("阵法名大框.png"), kNameFrameAt);
    // Both arrows share this handler, and MenuSel tells them apart by tag.
    const Handler step{this, &TroopsDetailView::MenuSel};
    add(GLSprite::create(kPreviousButton, step), {.at = kPreviousAt, .z = 6, .tag = DETAIL_ARROW_PREVIOUS});
    add(GLSprite::create(kNextButton, step), {.at = kNextAt, .z = 6, .tag = DETAIL_ARROW_NEXT});
    contentFrame = add(picture("阵法详细框内容.png"), kContentAt, 1);
    buttonMenu = addMenu(*this, 2);
    buttonMenu->add(button(kBackButton, {this, &TroopsDetailView::returnSel}), kBackAt);
}

void TroopsDetailView::SetTroopsData(int id) {
    SetTroopsData(findById(gameData.troopsList, id));
}

void TroopsDetailView::SetTroopsData(Ref<TroopsData> formation) {
    if (!formation) return;
    troops = std::move(formation);
    showConent();
}

void TroopsDetailView::changeConent(std::size_t index) {
    SetTroopsData(gameData.troopsList[index]);
}

void TroopsDetailView::showConent() {
    // The id outlives the record: once the list has been rebuilt, Refresh finds the new record by
    // it.
    shownTroopsId = troops->id;
    // Without this, the texts and pictures of the formation shown before would remain beneath the
    // new ones.
    contentFrame->removeAllChildren();
    nameFrame->removeAllChildren();
    nameFrame->add(shadowLabel(troops->troops_name, 50, kNameColor, kMiddleRight), kNameEndsAt);
    addFormationPortrait(*contentFrame, *troops, kPortraitAt);
    showNumbers();
    showButtons();
    addFormationPlaces(*contentFrame, *troops);
}

void TroopsDetailView::showNumbers() {
    const auto addNumber = [this](std::string text, Point at) {
        contentFrame->add(bitmapLabel(std::move(text), "greenfont.fnt"),
                          {.at = at, .anchor = kMiddleLeft, .scale = 0.4f});
    };
    addNumber(std::to_string(troops->level), kLevelAt);
    for (const auto& bonus : kBonuses) {
        // A positive value gets its plus sign here, and a minus comes with the number: 12 reads
        // "+12", 0 reads "0", -3 reads "-3".
        const int value = (*troops).*bonus.value;
        addNumber(fmt::format("{}{}", value > 0 ? "+" : "", value), bonus.at);
    }
    contentFrame->add(outlinedLabel(formationRateText(*troops), 24, kGreen),
                      {.at = kRateAt, .anchor = kMiddleLeft});
}

void TroopsDetailView::showButtons() {
    // The back button shares this menu, so just these two are taken out. Both are null on the
    // first call.
    for (const auto& old : {upgradeButton, useButton}) {
        if (old) old->removeFromParent();
    }
    const Handler upgrade{this, &TroopsDetailView::upgradeSel};
    // Level 0 means not opened yet: one centred button stands alone, and useButton is cleared so
    // that the next call does not touch an item already removed.
    if (troops->level < 1) {
        upgradeButton = buttonMenu->add(button(kOpenFormationButton, upgrade), kLoneButtonAt);
        useButton = nullptr;
        return;
    }
    // At the highest level the upgrade button is still made but hidden, and the use button moves
    // to the centre.
    const bool highest = troops->level >= FORMATION_MAX_LEVEL;
    upgradeButton = buttonMenu->add(button(kUpgradeButton, upgrade), {.at = kUpgradeAt, .visible = !highest});
    useButton = buttonMenu->add(button(kUseButton, {this, &TroopsDetailView::useSel}),
                                highest ? kLoneButtonAt : kUseAt);
}

void TroopsDetailView::MenuSel(Node& arrow) {
    GameKit::playClickSound();
    const auto& formations = gameData.troopsList;
    const std::size_t count = formations.size();
    const auto shown = std::ranges::find(formations, troops->id, &TroopsData::id);
    // A record that is no longer in the list counts as index 0.
    std::size_t index = shown == formations.end() ? 0 : shown - formations.begin();
    // In a circle, one step back is all steps but one forward.
    const std::size_t step = arrow.tag() == DETAIL_ARROW_NEXT ? 1 : count - 1;
    // With five formations, "previous" from index 0 has step 4 and tries 4, then 3, and so on,
    // passing over those below level 1. The last try is the starting index itself, so a lone
    // opened formation is simply drawn again. With an empty list the loop does not run, and the
    // wrapped step is never used.
    for (std::size_t tried = 0; tried < count; ++tried) {
        index = (index + step) % count;
        if (formations[index]->level >= 1) return changeConent(index);
    }
}

void TroopsDetailView::upgradeSel() {
    GameKit::playClickSound();
    msglayer.add(TroopsUpgradeView::create(troops, TroopsUpgradeView::Mode::Upgrade));
}

void TroopsDetailView::useSel() {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().troopsUse(troops->id, {this, &TroopsDetailView::useSelFin});
}

void TroopsDetailView::useSelFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // The list screen reads `isuse` for its status text, so the former formation must lose the
    // flag as this one gains it.
    for (const auto& formation : gameData.troopsList) formation->isuse = formation->id == troops->id ? 1 : 0;
    MessageBox::showMsg("提示-使用成功.png");
    // TroopsView goes by this id instead of `isuse`, so both are kept in step.
    gameData.playerData.usedTroopsId = troops->id;
    gameData.playerData.usedTroopsName = troops->troops_name;
    goTo(VIEW_FORMATIONS);
}

void TroopsDetailView::returnSel() {
    GameKit::playClickSound();
    goTo(VIEW_FORMATIONS);
}

}  // namespace vaskor
