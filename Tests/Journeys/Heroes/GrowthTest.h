// The fixture of the journeys that make a hero stronger.
#pragma once

#include "BagTest.h"
#include "Server/Inventory.h"
#include "cardDetailView.h"

namespace vaskor {

class GrowthTest : public BagTest {
protected:
    /// Leaves the veteran nothing but his team, and that without equipment.
    GrowthTest() {
        editAccount([](sandbox::Account& account) {
            std::erase_if(account.heroes, [](const sandbox::Hero& hero) { return !hero.inTeam(); });
            for (sandbox::Hero& hero : account.heroes) hero.worn = {};
            account.equipment.clear();
            account.fragments.clear();
        });
    }

    // Before the login. Both give the new record's id.
    int giveHero(int kind, int level = 1) {
        int id = 0;
        editAccount([&](sandbox::Account& account) { id = addHero(account, kind, level).id; });
        return id;
    }
    int givePiece(int kind) {
        int id = 0;
        editAccount([&](sandbox::Account& account) { id = addEquipment(account, kind).id; });
        return id;
    }

    static Ref<HeroData> hero(int id) { return findById(gameData.heroList, id); }
    static bool isOpen(int viewId) { return _MainFrameView.childByTag(viewId) != nullptr; }

    /// The short cut to a hero's main page, as if from the bag list.
    void openDetail(int heroId) {
        viewLayer.removeAllChildren();
        cardDetailView::openMainPage(hero(heroId));
        settle();
    }
    void pressAndSettle(const Target& target, driver::Caller caller = {}) {
        press(target, caller);
        settle();
    }
};

}  // namespace vaskor
