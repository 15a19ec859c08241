/*
 * Shows the arena's rewards as one board for each band of ranks. `GetIn` sorts the reward table
 * into `bands` and then binds the list, whose callback draws a row from each band, so the bands
 * must be complete before the binding. The way back goes through `returnSel`, which wakes the
 * arena below before this screen gets out.
 */
#include "PVPAwardView.h"

#include <fmt/core.h>

#include "GLListSprite.h"
#include "GameData.h"
#include "PagedListView.h"
#include "Widgets.h"
#include "pvpView.h"

namespace vaskor {
namespace {

constexpr Point kHeaderAt{320, 700};
constexpr Point kSeasonAt{30, 14};
constexpr Rect kListWindow{54, 135, 538, 515};
constexpr Rect kRowClip{54, 130, 538, 570};

// In a row.
constexpr Point kBoardAt{320.5, 106.5};
constexpr Point kChestAt{63, 105};
constexpr Point kTitleAt{130, 158};
constexpr Point kFirstIconAt{178, 101};
constexpr Point kFirstCaptionAt{179, 43};
constexpr float kRewardPitch = 94;
constexpr Color kTopBandColor{255, 234, 0};

// Bands 0 to 19 are accepted, which bounds the rows at 20. Raising this beyond a list page stops
// the build at the assertion in the filling callback, which draws all bands at once.
constexpr int kBandLimit = 20;
// Bands from the fourth on share one chest: band 0 shows picture 01, band 2 shows 03, and bands 3
// and 7 both show 04.
constexpr int kPlainestChest = 4;

// `rewards` must not be empty, as the title comes from its first entry. `GetIn` keeps to this by
// creating a band only when it has a reward to put in.
Ref<Node> bandContent(int band, const Records<_PvpReward>& rewards) {
    auto content = make<Node>();
    content->add(picture("奖励木板内容.png"), kBoardAt);
    content->add(picture(fmt::format("奖励宝箱{:02}.png", std::min(band + 1, kPlainestChest))), kChestAt);
    // From its lower left corner: centred on its place it would fall out of its strip onto the rewards.
    content->add(label(rewards.front()->ranking, 24, band == 0 ? kTopBandColor : kWhite),
                 {.at = kTitleAt, .anchor = kLowerLeft});
    Point shift;
    for (const auto& reward : rewards) {
        content->add(GlobalView::getIcon(*reward), kFirstIconAt + shift);
        content->add(GlobalView::getTextForIcon(*reward), kFirstCaptionAt + shift);
        // The icon and its caption share the shift, so the third reward has them at x 366 and 367.
        shift.x += kRewardPitch;
    }
    return content;
}

}  // namespace

Ref<PVPAwardView> PVPAwardView::create() {
    return makeScreen<PVPAwardView>(VIEW_ARENA_REWARDS);
}

bool PVPAwardView::GetIn() {
    createInfo("奖励title.png", backButton({this, &PVPAwardView::returnSel}));
    for (const auto& reward : PvpReward::sharePvpReward().getArray()) {
        // An entry whose `sort` lies outside the range is left out without a message.
        if (reward->sort >= 0 && reward->sort < kBandLimit) bands[reward->sort].push_back(reward);
    }
    const auto header = add(picture("奖励-说明框.png"), kHeaderAt, 2);
    header->add(shadowLabel(gameData.sysData.pvp_over_time_str, 30, kWhite, kLowerLeft), kSeasonAt);

    const auto list = add(PagedListView::create(), kListWindow.origin, 1);
    list->setAsc();
    list->loadRes("res.list.plist", "res.list.png");
    list->BindSelector(kListWindow.size, bands.size(), {this, &PVPAwardView::pullScrollViewDataFoPVPAward});
    return true;
}

void PVPAwardView::pullScrollViewDataFoPVPAward(PagedListView& list, int) {
    static_assert(kBandLimit <= LIST_PAGE_SIZE, "all bands are on one page");
    // The map runs in ascending order of `sort`, so the top band is added first.
    for (const auto& [band, rewards] : bands) {
        const auto row = GLListSprite::create("木板200.png");
        row->setTag(band);
        row->setListRect(kRowClip);
        list.addRow(row, bandContent(band, rewards));
    }
}

void PVPAwardView::returnSel() {
    // The arena is woken only if it is still on the content layer; this screen closes either way.
    if (const auto arena = viewLayer.childByTag<pvpView>(VIEW_ARENA)) arena->openViewEnabled();
    GetOut();
}

}  // namespace vaskor
