// The fixture of the journeys that make a hero stronger.
#pragma once

#include "BagTest.h"
#include "Server/Inventory.h"
#include "cardDetailView.h"
#include "heroView.h"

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

    /// Through the bag to the main page of a hero on the list's first page.
    void openDetail(int heroId) {
        openBag("英雄");
        const auto& rows = expectView<heroView>(VIEW_BAG_LIST)->listView->rowItems;
        const Ref<Node> row = *std::ranges::find(rows, heroId, &Node::tag);
        const auto middle = [&] { return row->toScreen(row->centre()); };
        for (std::size_t drags = 0; drags < rows.size() && middle().y < 180; ++drags) {
            drag({320, 200}, {320, 400}, 1);
            settle();
        }
        tap(middle());
        settle();
    }
    void pressAndSettle(const Target& target, driver::Caller caller = {}) {
        press(target, caller);
        settle();
    }
};

}  // namespace vaskor
