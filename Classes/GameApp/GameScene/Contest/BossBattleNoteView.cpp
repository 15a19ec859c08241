/*
 * Shows each attacker as a plain picture row with a name and a fixed damage figure, and keeps the
 * boss only to hand it back to the preparation screen.
 */
#include "BossBattleNoteView.h"

#include "BossPkReadyView.h"
#include "HeroData.h"
#include "PagedListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kDamageAt{230, 36};

}  // namespace

Ref<BossBattleNoteView> BossBattleNoteView::create(Ref<HeroData> boss) {
    return makeScreen<BossBattleNoteView>(VIEW_TEAM_BOSS_RECORDS, std::move(boss));
}

bool BossBattleNoteView::GetIn() {
    addRoster("战斗记录title.png", backButton({this, &BossBattleNoteView::returnSel}));
    return true;
}

void BossBattleNoteView::addRow(PagedListView& list, const HeroData& attacker) {
    const auto row = picture(kListRow.normal);
    row->setTag(attacker.id);
    const auto content = rowContent(attacker, "战斗记录木板内容.png", false);
    content->add(label(attacker.hero_name, 24), {.at = kNameAt, .anchor = kMiddleLeft});
    content->add(bitmapLabel("9999"), {.at = kDamageAt, .scale = 0.9f});
    list.addRow(row, content);
}

void BossBattleNoteView::returnSel() {
    // The boss is passed on without being moved out of the member, so this screen still has it if
    // the other one cannot be opened and this one stays.
    BossPkReadyView::openInPlaceOf(*this, hero);
}

}  // namespace vaskor
