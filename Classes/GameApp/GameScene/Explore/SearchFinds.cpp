// What a step finds, shown over the whole screen, and the chest game. The server has granted it all already.
#include <fmt/core.h>

#include "ExploreEvents.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "RewardReveal.h"
#include "SearchView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// A chest holds one of these, or a find of an event's type.
enum ChestReward { CHEST_REWARD_COINS = 0, CHEST_REWARD_EXP = 1 };

constexpr int kRevealZ = 11;
// Taps are ignored for this long after a reveal opens. Both closing times below must stay longer,
// because equfin returns while the lock holds and the timer does not try again.
constexpr float kRevealLockedSeconds = 2;
constexpr float kRevealSeconds = 5;
constexpr float kFragmentRevealSeconds = 6;

constexpr const char* kChestFrame = "幸运大抽奖-大框.png";
constexpr ButtonArt kChest{"幸运大抽奖-宝箱1.png", "幸运大抽奖-宝箱2.png", "幸运大抽奖-宝箱2.png"};
constexpr int kChestGameZ = 10;
constexpr int kChestFrameZ = 7;
constexpr int kChestMenuZ = 9;
constexpr Point kChestFrameAt{320, 580};
constexpr Point kFirstChestAt{160, 500};
constexpr float kChestPitch = 160;
constexpr Point kFirstRayAt{150, 155};  // on the frame
constexpr float kRayPitch = 155;
constexpr int kChests = 3;
constexpr int kMiddleChest = 1;
constexpr float kChoiceSeconds = 4;
constexpr float kAutoChoiceSeconds = 0.5f;
constexpr float kOpeningSeconds = 1.5f;
constexpr float kNoticeSeconds = 0.8f;

// A range test on the event types, so the enum must keep the equipment kinds together. A type
// inserted between these two ends would count as equipment.
bool isEquipment(int kind) {
    return kind >= EXPLORE_EVENT_EQUIPMENT && kind <= EXPLORE_EVENT_MANUAL;
}

bool isFind(int kind) {
    return kind == EXPLORE_EVENT_CARD || isEquipment(kind) || kind == EXPLORE_EVENT_FRAGMENT;
}

}  // namespace

// Heroes and equipment are matched by id first, so storing the same answer twice adds them once. A
// kind that is not a find is passed over.
void SearchView::storeFinds(int kind, JsonView reward) {
    if (kind == EXPLORE_EVENT_CARD) {
        // A step whose answer came late is answered again as it was, and the hero is the same one.
        for (const JsonView card : reward["card_data"]) {
            if (!findById(gameData.heroList, card["id"].integer())) gameData.addHero(card);
        }
    } else if (kind == EXPLORE_EVENT_FRAGMENT) {
        gameData.addChipList(reward["chip_data"]);
    } else if (isEquipment(kind)) {
        // The server has put the piece in the bag, which would otherwise miss it until the next login.
        for (const JsonView piece : reward["equip_data"]) {
            if (!findById(gameData.equipList, piece["id"].integer())) gameData.addEquipitem(piece);
        }
    }
}

// For a step that is never staged. A chest game nests its prize in game_data with a type of its
// own, so both levels have to be looked at.
void SearchView::storeFindsOf(JsonView answer) {
    storeFinds(answer["type"].integer(), answer["reward"]);
    const JsonView game = answer["game_data"];
    if (answer["type"].integer() == EXPLORE_EVENT_MINIGAME && game["gameid"].integer() == MINIGAME_CHESTS)
        storeFinds(game["type"].integer(), game["reward"]);
}

void SearchView::revealFind(int kind, JsonView reward) {
    if (kind == EXPLORE_EVENT_FRAGMENT) {
        ShowChip(reward["chip_data"]);
    } else {
        Showequ(kind, reward[kind == EXPLORE_EVENT_CARD ? "card_data" : "equip_data"]);
    }
    // Stored as the reveal opens rather than when it closes, so leaving the screen in between does
    // not lose the find.
    storeFinds(kind, reward);
}

Ref<Node> SearchView::openReveal(float closesAfter) {
    revealClosable = false;
    pending_->after(kRevealLockedSeconds, [this] { revealClosable = true; });
    // The timer and a tap share equfin. After a tap at 3 seconds the timer still fires at its own
    // time, finds no dialog and does nothing.
    pending_->after(closesAfter, [this] { equfin(); });
    return Reveal::openFrame(*addModal(*this, kRevealZ, DIALOG_REWARD_REVEAL), {this, &SearchView::equfin},
                             Reveal::Backing::EmptyPanel);
}

void SearchView::Showequ(int kind, JsonView finds) {
    const auto frame = openReveal(kRevealSeconds);
    Reveal::addCaption(*frame, kind);
    // With nothing to show, the frame keeps its caption and still closes by timer, so the step can
    // end.
    if (finds.empty()) return;
    if (kind == EXPLORE_EVENT_CARD) return Reveal::addHero(*frame, finds[0]);
    Reveal::addBriefForm(*frame, kind, finds[0]);
}

// Accepts a single fragment as an object, or a list, of which the first is shown.
void SearchView::ShowChip(JsonView chips) {
    Reveal::addFragment(*openReveal(kFragmentRevealSeconds), chips.isObject() ? chips : chips[0]);
}

void SearchView::equfin() {
    if (!revealClosable || !childByTag(DIALOG_REWARD_REVEAL)) return;
    log("reqfin remove");
    // The dialog goes before its pictures are released below, as its nodes still use them.
    removeChildByTag(DIALOG_REWARD_REVEAL);
    closeStepAfter(0.3f);
    Reveal::releasePictures();
    GLRes::unloadPlist("res.bag.rzp", "res.bag.plist", "res.bag.png");
}

void SearchView::openChestGame() {
    chestPicked = false;
    GLRes::loadRes("res.explore.rzp");
    const auto modal = addModal(*this, kChestGameZ, DIALOG_CHEST_GAME);
    const auto frame = modal->add(picture(kChestFrame), kChestFrameAt, kChestFrameZ);
    const auto menu = modal->addSubMenu(kChestMenuZ);
    // The chests stand at x 160, 320 and 480. Their rays are children of the frame, at 150, 305
    // and 460 in its own coordinates.
    for (int i = 0; i < kChests; ++i) {
        const auto column = static_cast<float>(i);
        const Ref<Node> ray =
            frame->add(picture("幸运大抽奖-宝箱-放射线.png"), kFirstRayAt + Point{kRayPitch * column, 0});
        const auto chest = menu->add(button(kChest, {this, &SearchView::BounsSelect}),
                                     {.at = kFirstChestAt + Point{kChestPitch * column, 0}, .tag = i});
        // Ties each chest to its ray, which BounsSelect reads back to spin the right one.
        chest->setUserData(ray);
        // If the player does not choose, the middle chest opens itself. The choice never affects
        // the prize, which DelayRemove takes from the event.
        if (i == kMiddleChest)
            chest->after(autoExplore ? kAutoChoiceSeconds : kChoiceSeconds, &MenuItem::activate);
    }
}

void SearchView::BounsSelect(Node& chest) {
    // The exchange returns the old value, so the first pick passes and a later one, such as the
    // middle chest's timer, is dropped.
    if (std::exchange(chestPicked, true)) return;
    GameKit::playgetbounes();
    childByTag<GLModeLayer>(DIALOG_CHEST_GAME)->setSubMenu(nullptr);
    chest.ref<MenuItem>()->setEnabled(false);
    chest.userData<Ref<Node>>()->run(act::rotateBy(2, 720));
    // Comes before the two-second spin is over, so the dialog is removed while the ray still
    // turns.
    pending_->after(kOpeningSeconds, [this] { DelayRemove(); });
}

void SearchView::DelayRemove() {
    removeChildByTag(DIALOG_CHEST_GAME);
    GLRes::unloadTexture(kChestFrame);
    const int kind = event()["game_data"]["type"].integer();
    const JsonView reward = event()["game_data"]["reward"];
    // A find opens a reveal, whose closing ends the step. The other prizes end it below, and so
    // does an unknown kind, without a notice.
    if (isFind(kind)) return revealFind(kind, reward);
    if (kind == CHEST_REWARD_COINS) ShowMsg(fmt::format("获得{}铜钱", reward["gold"].integer()));
    if (kind == CHEST_REWARD_EXP) ShowMsg(fmt::format("获得{}经验", reward["exp"].integer()));
    closeStepAfter(kNoticeSeconds);
}

}  // namespace vaskor
