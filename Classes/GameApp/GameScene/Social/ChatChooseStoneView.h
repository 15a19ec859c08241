// The choice of up to three kinds of formation stone that the player wishes from friends.
#pragma once

#include <array>

#include "CatalogueTables.h"
#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class ChatChooseStoneView : public GlobalView {
public:
    static Ref<ChatChooseStoneView> create();

    bool GetIn() override;

private:
    static constexpr std::size_t kMaxWishes = 3;
    // Stone kinds; 0 for none.
    using Wishes = std::array<int, kMaxWishes>;

    void chooseStoredWishes();
    void pullScrollViewData(PagedListView& list, int page);
    void chooseStone(Node& row);
    void checkUpStoneCount();
    void SetStone();
    void SetStoneFin(const Answer& answer, const Wishes& sent);
    void returnSel() { goTo(VIEW_STONE_RECEIVED); }

    Ref<PagedListView> stoneList;
    Records<_ChatStone> allStones;
    Records<_ChatStone> chosenStones;  // in the order of ticking
};

}  // namespace vaskor
