/*
 * Fills a paged list with a row for each hero and leaves the look of the row to the subclass.
 * `addRoster` draws the frame and binds `fillPage`, which hands the heroes of the page one by one
 * to the virtual `addRow`; a subclass can start its companion from `rowContent`.
 */
#include "BossRosterView.h"

#include "GameData.h"
#include "HubLayers.h"
#include "IconSprite.h"
#include "PagedListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{52, 135, 538, 570};

// In a row.
constexpr Point kIconAt{56, 56};
constexpr Point kPlankAt{320, 56};
constexpr Point kLevelAt{152, 76};
constexpr Point kTimeAt{380, 36};

}  // namespace

void BossRosterView::addRoster(const std::string& title, const NavButton& back) {
    createInfo(title, back);
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    const auto list = addPagedList(*this, kListWindow.origin);
    list->BindSelector(kListWindow.size, gameData.heroList.size(), {this, &BossRosterView::fillPage});
}

void BossRosterView::fillPage(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    // The count is read afresh here, not remembered from the binding in `addRoster`.
    for (const int index : rowsOfPage(page, gameData.heroList.size()))
        addRow(list, *gameData.heroList[index]);
}

// Uses nothing but its arguments and returns a node that has no parent yet, so the caller still
// has to attach it.
Ref<Node> BossRosterView::rowContent(const HeroData& hero, std::string_view plank, bool shadowed,
                                     Handler onIcon) {
    auto content = make<Node>();
    content->add(IconSprite::create(hero, std::move(onIcon)), {.at = kIconAt, .tag = hero.id});
    content->add(picture(plank), kPlankAt);
    content->add(levelFontLabel(hero.level), {.at = kLevelAt, .scale = 0.7f});
    if (shadowed) {
        content->add(shadowLabel("00:00", 24), kTimeAt);
    } else {
        content->add(label("00:00", 24), kTimeAt);
    }
    return content;
}

}  // namespace vaskor
