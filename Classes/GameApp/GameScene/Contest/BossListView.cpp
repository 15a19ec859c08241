/*
 * Lists heroes as bosses with a fixed state and stamp, and opens the preparation screen for the
 * one tapped. The row and its content share one handler, which finds the boss by the sender's tag.
 */
#include "BossListView.h"

#include "BossPkReadyView.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "PagedListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kStateAt{380, 76};
constexpr Point kStampAt{476, 56};
// A little narrower than the list's window on the left, and reaching below it.
constexpr Rect kRowTouchArea{54, 130, 538, 570};

}  // namespace

Ref<BossListView> BossListView::create() {
    return makeScreen<BossListView>(VIEW_TEAM_BOSS_LIST);
}

bool BossListView::GetIn() {
    addRoster("boss列表title.png", backTo(VIEW_MAIN));
    return true;
}

void BossListView::addRow(PagedListView& list, const HeroData& hero) {
    const Handler choose{this, &BossListView::MenuSel};
    const auto row = GLListSprite::create(kListRow.normal, choose);
    row->setTag(hero.id);
    row->setListRect(kRowTouchArea);
    const auto content = rowContent(hero, "boss列表木板内容.png", true, choose);
    content->add(shadowLabel(hero.hero_name, 24, kWhite, kMiddleLeft), kNameAt);
    content->add(shadowLabel("进行中", 24, kGreen), kStateAt);
    content->add(picture("未完成印章.png"), kStampAt);
    list.addRow(row, content);
}

void BossListView::MenuSel(Node& sender) {
    const auto boss = findById(gameData.heroList, sender.tag());
    // The flag is set only once a boss has been found, so a tag without a hero does not block
    // later taps. The second call from the same tap finds it set and opens nothing more.
    if (!boss || std::exchange(opening, true)) return;
    BossPkReadyView::openInPlaceOf(*this, boss);
}

}  // namespace vaskor
