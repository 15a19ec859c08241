// What the player does on the feeding screen: choosing the foods, and the meal itself.
#include <algorithm>

#include "CardSprite.h"
#include "DataRobot.h"
#include "EffectClass.h"
#include "Feeding.h"
#include "FeedingBill.h"
#include "FeedingStats.h"
#include "Flight.h"
#include "FoodIcon.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HeroUpgradeView.h"
#include "IconSprite.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Payload.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kBurstAt{320, 702};
constexpr Point kLiftFromLeft{20, 0};
constexpr int kSlotIconZ = 2;
constexpr float kToastDelay = 2;

// The picture signs of the cards that are fit to be eaten begin with this.
constexpr char kFodderSign = '1';

}  // namespace

// The first free slot for null.
HeroUpgradeView::Slot* HeroUpgradeView::slotOf(const Ref<HeroData>& food) {
    // Null comes back when the food is in no slot or, for a null search, when no slot is free. The
    // pointer reaches into `slots_`, so callers subtract the array's start from it to get the
    // slot's index.
    const auto slot = std::ranges::find(slots_, food, &Slot::food);
    return slot == slots_.end() ? nullptr : &*slot;
}

// A tap toggles: a food without a slot is picked, one that has a slot is dropped. While the guide
// is active the tapped icon does not matter, as index 0 is taken, and a second tap leaves the food
// where it is.
void HeroUpgradeView::chooseHeroForUpgrade(Node& sender) {
    Guide::foodTapped(*this);
    const bool guided = Guide::active();
    if (guided) GameKit::playClickSound();
    const int index = guided ? 0 : sender.tag();
    if (!target || index < 0 || index >= std::ssize(listIcons)) return;

    if (Slot* slot = slotOf(foods[index]); !slot) {
        pick(foods[index]);
    } else if (!guided) {
        drop(*slot);
    }
}

// The button's tag is the index of its slot. A tap on an empty slot gives the click sound and
// changes nothing.
void HeroUpgradeView::cancelHeroInCase(Node& button) {
    GameKit::playClickSound();
    if (Slot& slot = slots_.at(button.tag()); slot.food) drop(slot);
}

// Goes through the icons as if they were tapped one by one, passing over those without the fodder
// sign, and stops after as many taps as there are slots.
void HeroUpgradeView::select_eat_card() {
    if (!target) return MessageBox::ConMsg("提示", "请先选择要升级的英雄!");
    std::size_t tapped = 0;
    for (const auto& icon : listIcons) {
        if (!foods[icon->tag()]->filesign.starts_with(kFodderSign)) continue;
        chooseHeroForUpgrade(*icon);
        if (++tapped == slots_.size()) return;
    }
}

// With no slot free the food is ignored and its icon stays as it was.
void HeroUpgradeView::pick(const Ref<HeroData>& food) {
    Slot* slot = slotOf(nullptr);
    if (!slot) return;
    const auto icon = IconSprite::create(food->filesign, food->five_e);
    if (isSameHero(*food, *target)) addCapMark(*icon);
    // The icon is anchored at its lower left corner while `pos` holds the centres of the slots,
    // hence the subtraction.
    add(icon, {.at = pos[slot - slots_.data()] - icon->centre(), .z = kSlotIconZ, .anchor = kLowerLeft});
    *slot = {food, icon};
    // This list keeps the order of picking, which the slots do not. With A and B in slots 0 and 1,
    // dropping A and picking C puts C into slot 0, yet the order here is B, C.
    chosenFoods_.push_back(food);
    markChosen(food, true);
    showPreview();
}

void HeroUpgradeView::drop(Slot& slot) {
    // The slot is emptied first, and the copy keeps the food and its icon at hand for the clean-up
    // below.
    const Slot dropped = std::exchange(slot, {});
    dropped.icon->removeFromParent();
    std::erase(chosenFoods_, dropped.food);
    markChosen(dropped.food, false);
    showPreview();
}

void HeroUpgradeView::markChosen(const Ref<HeroData>& food, bool chosen) {
    // Icons and foods are matched by position, so `listIcons` must be in step with `foods` and the
    // food must still be among them.
    const auto& icon = listIcons.at(std::ranges::find(foods, food) - foods.begin());
    icon->setEnable(!chosen);
    icon->childByTag(TAG_PICK_VEIL)->setVisible(chosen);
}

void HeroUpgradeView::showPreview() {
    // Worked out afresh from the whole choice, so dropping a food needs no reckoning back.
    const FeedingPreview preview = previewFeeding(*target, chosenFoods_);
    stats_->showPreview(preview);
    bill_->show(preview.coinCost, preview.expGain);
}

void HeroUpgradeView::submitUpgrade() {
    GameKit::playClickSound();
    if (chosenFoods_.empty()) return Guide::actionFailed();
    // Coins equal to the cost are enough: 500 coins pay for a meal of 500, 499 do not.
    if (gameData.playerData.coin < previewFeeding(*target, chosenFoods_).coinCost) {
        Guide::actionFailed();
        return MainFrameScene::nonecoin();
    }
    // The ids begin with -1 ahead of the real ones, so foods 12 and 40 are handed on as -1, 12,
    // 40.
    std::vector<int> eaten{-1};
    for (const auto& food : chosenFoods_) eaten.push_back(food->id);
    const std::string eatText = idList(eaten);
    log("eat cards: {}", eatText);
    DataRobot::shareDataRobot().cardUpgrade(target->id, eatText,
                                            {this, &HeroUpgradeView::submitUpgradeFinish});
}

void HeroUpgradeView::submitUpgradeFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (!answer.ok()) {
        Guide::actionFailed();
        return MessageBox::ConMsg("", answer.msg());
    }
    Guide::feedingAccepted();
    GameKit::playLevelup();
    MainFrameScene::updatePlayerData(answer["player_data"], true);

    // To be read before the hero list is edited, since the comparison below needs the cap from
    // before the meal.
    const int oldCap = target->max_level;
    gameData.editHeroList(answer["hero_data"]);
    gameData.delHeroList(answer["eat_card"]);
    for (JsonView eaten : answer["eat_card"]) takeById(foods, eaten["id"].integer());
    // Their tags no longer fit `foods`; the list is rebuilt when the show is over.
    listIcons.clear();
    // The exchange empties the choice for the next meal and hands its order to the show, which
    // still finds the icons in their slots.
    sureUpgradeSel(target->max_level != oldCap, std::exchange(chosenFoods_, {}));
}

// The blocker covers the screen from here until `resetLabel` takes it away, so no tap meets the
// half-updated list.
void HeroUpgradeView::sureUpgradeSel(bool capRose, const Records<HeroData>& pickOrder) {
    addModal(*this, 0, TAG_UPGRADE_BLOCKER, kTransparent);
    // In the order in which they were put in, each with a random wait of its own.
    for (const auto& food : pickOrder) {
        Slot* slot = slotOf(food);
        if (!slot) continue;
        // The slot is cleared before the flight, because the icon removes itself from the scene at
        // the flight's end.
        const auto icon = std::exchange(*slot, {}).icon;
        const bool evenSlot = (slot - slots_.data()) % 2 == 0;
        // Icons in slots 0, 2 and so on are lifted 20 to the right, the others 20 to the left,
        // before they head for the card.
        flyAway(*icon, evenSlot ? kLiftFromLeft : -kLiftFromLeft,
                act::moveTo(kFlightSeconds, kCardAt - icon->centre()));
        EffectClass::getattch4(*this, kBurstAt, 1);
    }
    showTargetCard();
    // The list is rebuilt after the swelling, about 2 seconds on: 1.8 of waiting and two steps of
    // 0.1.
    targetCard_->run(act::sequence({swellAfterFlights(), act::call(this, &HeroUpgradeView::resetLabel)}));
    stats_->showOutcome();
    bill_->show(0, 0);

    if (capRose) {
        MessageBox::showMsg("提示-升级成功.png", "提示-等级突破成功.png", kToastDelay);
    } else {
        MessageBox::showMsg("提示-升级成功.png", kToastDelay);
    }
    Guide::feedingShown(*this);
}

void HeroUpgradeView::resetLabel() {
    // The rows are renewed before the blocker goes, so that the next tap finds icons which match
    // `foods`.
    foodList_->refresh(foods.size());
    removeChildByTag(TAG_UPGRADE_BLOCKER);
}

}  // namespace vaskor
