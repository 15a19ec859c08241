#include "HeroUpgradeView.h"

#include "BadgedCard.h"
#include "Feeding.h"
#include "FeedingBill.h"
#include "FeedingStats.h"
#include "FoodIcon.h"
#include "FullPage.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HeroPictures.h"
#include "HeroUpgradeChooseHero.h"
#include "HubLayers.h"
#include "PagedListView.h"
#include "ReturnPaths.h"
#include "Sheets.h"
#include "WayBack.h"
#include "Widgets.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

constexpr Point kFilterAt{560, 915};
constexpr Point kConfirmAt{508, 86};
constexpr Point kNoFoodAt{320, 300};
constexpr Rect kListWindow{50, 140, 538, 320};
constexpr Point kRowAt{0, 25};
constexpr float kRowHeight = 120;
constexpr Point kFoodStep{110, 0};
constexpr int kFoodsPerRow = 5;
constexpr int kCardZ = 2;

}  // namespace

Ref<HeroUpgradeView> HeroUpgradeView::create(const Ref<HeroData>& target) {
    return makeScreen<HeroUpgradeView>(VIEW_HERO_UPGRADE, target);
}

bool HeroUpgradeView::GetIn() {
    addFrame();
    if (target) {
        showTargetCard();
        stats_ = add(make<FeedingStats>(target));
    } else {
        addTargetPrompt();
    }
    bill_ = add(make<FeedingBill>());
    confirmButton = addMenu(*this)->add(
        button("升级UI-确定按钮1.png", "升级UI-确定按钮2.png", switchedOffFace("升级UI-确定按钮1.png"),
               {this, &HeroUpgradeView::submitUpgrade}),
        kConfirmAt);
    confirmButton->setEnabled(target != nullptr);
    addSlots();
    addFoodList();
    return true;
}

void HeroUpgradeView::onEnter() {
    setbelowMenuVisible(false);
    setUpMenuEnabled(false);
    GlobalView::onEnter();
}

void HeroUpgradeView::addFrame() {
    createInfo();
    loadSheet("res.bag");
    addPageFrame(*this, "英雄升级title.png");
    add(picture("英雄升级UI-内容大框.png"), kScreenCentre);
    backButton = add(GLSprite::create(kBackButton, {this, &HeroUpgradeView::returnSel}), kPageBackAt);
    add(GLSprite::create("筛选按钮1.png", "筛选按钮2.png", {this, &HeroUpgradeView::select_eat_card}),
        kFilterAt);
    add(GLSprite::create("卡片-底框.png", {this, &HeroUpgradeView::chooseUpgradeHero}), kCardAt);
}

void HeroUpgradeView::showTargetCard() {
    if (targetCard_) targetCard_->removeFromParent();
    targetCard_ = add(badgedCard(*target), kCardAt, kCardZ);
}

void HeroUpgradeView::addTargetPrompt() {
    loadSheet("res.team");
    add(chooseHeroPrompt(), kCardAt, kCardZ);
}

void HeroUpgradeView::addSlots() {
    const auto menu = addMenu(*this);
    for (int slot = 0; slot < std::ssize(pos); ++slot) {
        menu->add(button("icon_frame_default.png", nullptr, switchedOffFace("icon_frame_default.png"),
                         {this, &HeroUpgradeView::cancelHeroInCase}),
                  {.at = pos[slot], .tag = slot})
            ->setEnabled(target != nullptr);
    }
}

void HeroUpgradeView::addFoodList() {
    if (gameData.getHeroListNoInteam().empty()) {
        add(label("没有可升级英雄！", 30), kNoFoodAt, 1);
        return;
    }
    foods = foodsFor(target.get());
    GLRes::loadRes("res.icon.rzp");
    foodList_ = addPagedList(*this, kListWindow.origin);
    foodList_->setItemHeight(kRowHeight);
    foodList_->setAsc();
    foodList_->BindSelector(kListWindow.size, foods.size(),
                            {this, &HeroUpgradeView::pullScrollViewDataForHeroUpgrade});
}

// All foods lie on one page, whichever the list asks for.
void HeroUpgradeView::pullScrollViewDataForHeroUpgrade(PagedListView& list, int page) {
    log("food list page {}", page);
    list.SetCanRollPage(false);
    listIcons.clear();
    for (int index = 0; index < std::ssize(foods); ++index) {
        const int column = index % kFoodsPerRow;
        if (column == 0) {
            const auto row = elementFrame("金");
            row->setPosition(kRowAt);
            list.addRow(row, elementFrame(foods[index]->five_e));
        }
        const Placement place{.at = kFoodStep * column, .anchor = kLowerLeft};
        list.rowItems.back()->add(elementFrame(foods[index]->five_e), place);
        listIcons.push_back(list.rowCompanions.back()->add(listIconOf(index), place));
    }
}

Ref<GLListSprite> HeroUpgradeView::listIconOf(int index) {
    const HeroData& food = *foods[index];
    auto icon = foodIcon(food, food.short_name, {this, &HeroUpgradeView::chooseHeroForUpgrade});
    icon->setTag(index);
    icon->setTouch(target != nullptr);
    if (target && isSameHero(food, *target)) addCapMark(*icon);
    return icon;
}

void HeroUpgradeView::refreshScrollView() {
    // A food that sits in a slot is known by its place in the list.
    if (!foodList_ || !chosenFoods_.empty()) return;
    foods = foodsFor(target.get());
    foodList_->refresh(foods.size());
}

void HeroUpgradeView::chooseUpgradeHero() {
    replaceWith(HeroUpgradeChooseHero::create(target));
}

void HeroUpgradeView::returnSel() {
    GameKit::playClickSound();
    GetOut();
    if (returnFromDetour(preViewIDForUpgradeHero)) return;
    if (!target) {
        goTo(VIEW_BAG);
        return;
    }
    const auto detail = cardDetailView::openMainPage(target);
    if (Guide::active()) detail->checkViewForBeginnersGuide();
    if (directMode_) detail->returnSel();
}

}  // namespace vaskor
