// The hero detail: one hero's card, figures, equipment and skills. As the hero's main page it leads to
// feeding, evolution and the equipment screens; over a list or a card reveal it only shows.
#pragma once

#include <array>

#include "GlobalView.h"
#include "Vocabulary.h"
#include "engine/Label.h"

namespace vaskor {

class HeroUpgradeView;
struct EquipData;
struct HeroData;

class cardDetailView : public GlobalView {
public:
    // `mode` is 0, or VIEW_FRAGMENTS or VIEW_ALLY_CHOICE for a hero whose experience is not known. The caller
    // adds the screen. Never null.
    static Ref<cardDetailView> create(const Ref<HeroData>& hero, int mode = 0);
    // Adds the hero's main page to the hub.
    static Ref<cardDetailView> openMainPage(const Ref<HeroData>& hero);
    // Lays the read-only detail over the hub and switches the hub's menus off. `opener`, which should be a
    // DetailOpener, has switched itself off; its tag decides the mode.
    static Ref<cardDetailView> openReadOnly(Node& opener, const Ref<HeroData>& hero);
    static Ref<cardDetailView> openReadOnly(Node& opener, const Ref<HeroData>& hero, int mode, int z);

    cardDetailView(Ref<HeroData> shownHero, int mode);
    bool GetIn() override;
    void onEnter() override;

    // The steps that make the screen read-only

    // Takes away the lock, upgrade and evolve buttons.
    void closeMenu();
    // The slots only show what they hold.
    void changeMemuForGoEquipDetail();
    // The back button returns to `opener` and, if that is a DetailOpener, wakes it.
    void changeReturnBtn(Node& opener);

    // For the equipment detail, which lies over this screen

    void closeEquipMemu() { equipMenu_->setEnabled(false); }
    void openEquipMemu() { equipMenu_->setEnabled(true); }
    // After the item has changed or was put on.
    void refreshequipdata(const Ref<EquipData>& equipment);
    // After an item was taken off.
    void refreshequip();

    // Handlers

    // Back from the main page, to the hero list.
    void returnSel();
    // By the sender's tag: VIEW_HERO_UPGRADE, VIEW_HERO_EVOLVE or VIEW_HERO_SELL.
    void MenuItemSel(Node& sender);

    void checkViewForBeginnersGuide();
    // Goes on to a feeding screen whose back button skips this screen.
    void tocardupgrade();

    Ref<HeroData> hero;
    Ref<MenuItem> backButton;

private:
    struct Slot {
        Ref<MenuItem> button;
        Ref<Sprite> frame;  // hidden while the slot is empty
        Ref<EquipData> equipment;
    };

    // Building (cardDetailView.cpp)
    Ref<Node> addFrames();
    void addActionMenu();
    void addCard(Node& content);
    void addFigures(Node& content);
    void addExperience(Node& content);
    void addSlot(EquipSlot slot);
    void createInfoForSkillLayer();
    void UpdateEquipInfo();
    void showLock();
    // Whether a figure of that value is a gap in what is known of somebody else's hero.
    bool isUnknown(int value) const;

    // Handlers (HeroDetailActions.cpp)
    void returnForShowList();
    void Lock();
    void showListForSkillLayer(EquipSlot slot);
    void goEquipDetailView(EquipSlot slot);
    void openEquipDetail(const Ref<EquipData>& equipment);
    Ref<HeroUpgradeView> openFeeding();
    void openEvolution();
    void askToSell();
    void confirmsell(Node& button);
    void sellCardFinish(const Answer& answer);

    int mode_;
    WeakRef<Node> opener_;
    Ref<Menu> actionMenu_;
    Ref<Menu> equipMenu_;
    Ref<MenuItem> lockOffButton_;
    Ref<MenuItem> lockOnButton_;
    std::vector<Ref<BitmapLabel>> statLabels_;
    std::array<Slot, std::size(kEquipSlots)> slots_;
};

}  // namespace vaskor
