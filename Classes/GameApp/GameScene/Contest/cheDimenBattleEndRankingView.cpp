/*
 * Lists the participants of a finished gate from the answer handed over by the result screen.
 * bindData turns its "player" array into records, and the paged list asks for rows through
 * pullScrollViewData. The answer is kept whole, so that returnSel can build the result screen
 * again without another request.
 */
#include "cheDimenBattleEndRankingView.h"

#include <fmt/core.h>

#include "GLListSprite.h"
#include "GateParts.h"
#include "PagedListView.h"
#include "RankedRow.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimenBattleEndView.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{52, 135, 538, 570};

// Within a row.
constexpr Point kCaptionsAt{320, 70};
constexpr Point kNameAt{130, 82};
constexpr Point kElementAt{66, 68};
constexpr Point kRankAt{477, 98};
constexpr Point kStepsAt{239, 44};
constexpr Point kDamageAt{435, 44};

Ref<Sprite> rowContent(const DimenGateBattleInfoRankingModel& player) {
    auto content =
        rankedRowContent(player.player_name, player.filesign, player.level, player.ranking, kNameAt);
    // Added after the shared row content, so the lower z of -1 is what keeps the captions and the
    // element picture behind its parts.
    content->add(picture("探险排名木板内容.png"), kCaptionsAt, -1);
    content->add(picture(fmt::format("列表_{}.png", player.five_e)), kElementAt, -1);
    content->add(outlinedLabel(std::to_string(player.ranking), 28, kYellow), kRankAt);
    addGateFigure(*content, player.explore_step_count, kStepsAt);
    addGateFigure(*content, player.boss_attack_hp, kDamageAt);
    return content;
}

}  // namespace

Ref<cheDimenBattleEndRankingView> cheDimenBattleEndRankingView::create(const Answer& answer) {
    return makeScreen<cheDimenBattleEndRankingView>(VIEW_GATE_RANKING, answer);
}

bool cheDimenBattleEndRankingView::GetIn() {
    createInfo("排名title.png", backButton({this, &cheDimenBattleEndRankingView::returnSel}));
    loadSheet("res.fight");
    loadSheet("res.list");
    // Has to exist before bindData, which binds it to the records.
    list_ = addPagedList(*this, kListWindow.origin);
    bindData();
    return true;
}

void cheDimenBattleEndRankingView::bindData() {
    // Filled before the list is bound, since both the row count and the row callback depend on it.
    players_ = readRecords<DimenGateBattleInfoRankingModel>(answer_["player"]);
    list_->BindSelector(kListWindow.size, players_.size(),
                        {this, &cheDimenBattleEndRankingView::pullScrollViewData});
}

void cheDimenBattleEndRankingView::pullScrollViewData(PagedListView& pages, int page) {
    // Only the first twenty participants are shown, however many took part.
    pages.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, players_.size())) {
        const auto row = GLListSprite::create("木板128.png");
        // The rows are only for reading and lead nowhere, so they take no touches.
        row->setTouch(false);
        pages.addRow(row, rowContent(*players_[index]));
    }
}

void cheDimenBattleEndRankingView::returnSel() {
    // Hands on the same answer, so moving back and forth between result and ranking keeps showing
    // the same figures.
    replaceWith(cheDimenBattleEndView::create(answer_));
}

}  // namespace vaskor
