/*
 * Builds a paged list whose rows come from the subclass, and puts the whole screen to sleep or
 * wakes it. addList() binds fillPage() to the list, which calls addRow() for each index of the
 * page; the static helpers build the row button and the companion that addRow() hands over. A
 * row's enabled flag outlives a sleep, and setAwake() uses it to decide which rows may be touched
 * again.
 */
#include "DupListView.h"

#include <fmt/core.h>

#include "GLRes.h"
#include "Vocabulary.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 130, 538, 570};
constexpr Size kRowSize{538, 105};
constexpr float kBadgeY = 60;
constexpr float kNameY = 35;
constexpr float kNameSize = 32;
constexpr float kTermsSize = 26;

}  // namespace

void DupListView::GetOut() {
    // The screen can close before addList() has made the list.
    if (list) list->ClearAll();
    GlobalView::GetOut();
}

void DupListView::addList(std::size_t rowCount, PageTurn turn) {
    // Both values are stored before the binding, because fillPage() reads them.
    rowCount_ = rowCount;
    turn_ = turn;
    GLRes::loadRes("res.list.rzp");
    list = addPagedList(*this, kListWindow.origin);
    list->BindSelector(kListWindow.size, rowCount, {this, &DupListView::fillPage});
}

void DupListView::fillPage(PagedListView& pages, int page) {
    // Left to the count, the list allows the swipe whenever there is more than one page.
    if (turn_ == PageTurn::Off) pages.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, rowCount_)) addRow(index);
}

// Call this only after addList(), which makes `list`.
void DupListView::setAwake(bool awake) {
    for (const auto& item : list->rowItems) {
        // A locked row stays deaf.
        if (const auto row = std::dynamic_pointer_cast<TapButton>(item))
            row->setTouch(awake && row->getEnable());
    }
    list->setTouchEventState(awake);
    leftButton->setEnabled(awake);
    rightButton->setEnabled(awake);
    setVisible(awake);
}

// The badge alone shows the state here. A locked row still takes taps, so its handler has to turn
// them away, as BattleStageList::diffMenuSelect() does.
Ref<GLListSprite> DupListView::stateRow(const ButtonArt& art, int state, int tag, Handler handler,
                                        float left) {
    auto row = GLListSprite::create(art, std::move(handler));
    row->setTag(tag);
    row->add(getDupType(state), {.at = Point{left, kBadgeY}, .anchor = kLowerLeft});
    return row;
}

Ref<GLListSprite> DupListView::lockableRow(const ButtonArt& art, int state, int tag, Handler handler) {
    auto row = stateRow(art, state, tag, std::move(handler));
    // Switching off the touch alone would not last: setAwake(true) asks getEnable() and would make
    // the row tappable again.
    row->setEnable(state != STAGE_LOCKED);
    row->setTouch(state != STAGE_LOCKED);
    return row;
}

Ref<Node> DupListView::nameLabel(const std::string& name, float left, bool shadowed) {
    // In a holder, because a list anchors every companion at its lower left corner.
    auto holder = make<Node>();
    if (shadowed) {
        holder->add(shadowLabel(name, kNameSize, kWhite, kMiddleLeft), Point{left, kNameY});
    } else {
        holder->add(label(name, kNameSize), {.at = Point{left, kNameY}, .anchor = kMiddleLeft});
    }
    return holder;
}

Ref<Node> DupListView::stageContent(const DupItem& stage, const StageTerms& terms, float left) {
    auto content = make<Layer>();
    content->setSize(kRowSize);
    content->add(nameLabel(stage.name, left, terms.shadowedName));
    // With less_level 30 a locked stage reads "需要等级:30" in green at levelAt; an open one with
    // phy_strength 6 and the cost name "战意" reads "战意:6" in costColor at costAt.
    const bool locked = stage.state == STAGE_LOCKED;
    const auto text = locked ? fmt::format("需要等级:{}", stage.less_level)
                             : fmt::format("{}:{}", terms.costName, stage.phy_strength);
    const Color color = locked ? kGreen : terms.costColor;
    const Point at = locked ? terms.levelAt : terms.costAt;
    if (terms.shadowedName) {
        content->add(shadowLabel(text, kTermsSize, color, kMiddleLeft), at);
    } else {
        content->add(label(text, kTermsSize, color), {.at = at, .anchor = kMiddleLeft});
    }
    return content;
}

}  // namespace vaskor
