// The feeding screen: up to six free heroes are given to a target, which gains their experience. It shows
// what the meal will bring before the server is asked.
#pragma once

#include <array>

#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

class CardSprite;
class FeedingBill;
class FeedingStats;
class GLListSprite;
class GLSprite;
class PagedListView;
struct HeroData;

class HeroUpgradeView : public GlobalView {
public:
    // Without a target the player picks one first. The caller adds the screen to the hub at Z_HERO_SCREEN.
    // Never null.
    static Ref<HeroUpgradeView> create(const Ref<HeroData>& target);

    explicit HeroUpgradeView(Ref<HeroData> hero) : target(std::move(hero)) {}
    bool GetIn() override;
    void onEnter() override;

    // Makes the back button skip the hero detail.
    void tocardupgrade(bool direct) { directMode_ = direct; }

    // Picks or drops the food whose index is the sender's tag.
    void chooseHeroForUpgrade(Node& sender);
    void submitUpgrade();
    void returnSel();

    // Short cuts that no button offers

    void openSureBtn() { confirmButton->setEnabled(true); }
    void coloseSureBtn() { confirmButton->setEnabled(false); }
    void upgradePlayFinish() { returnSel(); }
    // Lists the free heroes anew, unless some are chosen.
    void refreshScrollView();

    Ref<HeroData> target;
    Records<HeroData> foods;                   // in the order shown
    std::vector<Ref<GLListSprite>> listIcons;  // one per food
    Ref<MenuItem> confirmButton;
    Ref<GLSprite> backButton;

private:
    struct Slot {
        Ref<HeroData> food;
        Ref<Node> icon;
    };

    // Building (HeroUpgradeView.cpp)
    void addFrame();
    void showTargetCard();
    void addTargetPrompt();
    void addSlots();
    void addFoodList();
    void pullScrollViewDataForHeroUpgrade(PagedListView& list, int page);
    Ref<GLListSprite> listIconOf(int index);
    void chooseUpgradeHero();

    // Choosing and feeding (FeedingActions.cpp)
    void pick(const Ref<HeroData>& food);
    void drop(Slot& slot);
    void markChosen(const Ref<HeroData>& food, bool chosen);
    void cancelHeroInCase(Node& button);
    void select_eat_card();
    Slot* slotOf(const Ref<HeroData>& food);
    void showPreview();
    void submitUpgradeFinish(const Answer& answer);
    void sureUpgradeSel(bool capRose, const Records<HeroData>& pickOrder);
    void resetLabel();

    static constexpr Point kCardAt{320, 745};
    static constexpr std::array<Point, 6> pos{
        {{128, 807}, {508, 807}, {108, 687}, {528, 687}, {128, 567}, {498, 567}}};

    std::array<Slot, pos.size()> slots_;
    Records<HeroData> chosenFoods_;  // in the order chosen
    bool directMode_ = false;

    Ref<CardSprite> targetCard_;
    Ref<FeedingStats> stats_;
    Ref<FeedingBill> bill_;
    Ref<PagedListView> foodList_;
};

}  // namespace vaskor
