/*
 * Sorts a reward table into groups by step in the constructor and shows each group as one row of a
 * paged list. The three tabs differ only in the table, first step, heading and row count that they
 * hand to RewardListTab. GetIn sets up the list and binds pullScrollViewData to it, which makes
 * the rows when a page is asked for.
 */
#include "RewardListTabs.h"

#include <fmt/core.h>

#include <map>

#include "GLListSprite.h"
#include "PagedListView.h"
#include "RewardTables.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 130, 538, 590};
constexpr int kStepsListed = 100;
constexpr int kIssued = 1;

// In a row
constexpr Point kBoardAt{320.5, 106.5};
constexpr Point kStampAt{63, 105};
constexpr Point kHeadingAt{130, 158};
constexpr Point kFirstIconAt{178, 101};
constexpr Point kFirstCaptionAt{179, 43};
constexpr float kIconPitch = 94;

}  // namespace

RiskUpgradeActivateView::RiskUpgradeActivateView()
    : RewardListTab(MActivityGoLevel::shareMActivityGoLevel().getArray(), 1, "到达{}级奖励",
                    BoundRows::None) {}

RiskLoginAgainView::RiskLoginAgainView()
    : RewardListTab(MActivityContinueLanding::shareMActivityContinueLanding().getArray(), 0, "连续登陆{}天",
                    BoundRows::OneMoreThanTheSteps) {}

RiskLoginCountView::RiskLoginCountView()
    : RewardListTab(MActivityTotalLanding::shareMActivityTotalLanding().getArray(), 0, "累计登陆{}天",
                    BoundRows::OneMoreThanTheSteps) {}

// The heading is kept as a view, so its text must outlive the tab, as the literals above do.
RewardListTab::RewardListTab(const Records<EventReward>& table, int firstStep, std::string_view heading,
                             BoundRows boundRows)
    : heading_(heading), boundRows_(boundRows) {
    // The map puts the steps in ascending order however the table is sorted, while rewards of one
    // step keep their table order. A group arises only together with its first reward, so front()
    // is valid on each of them later.
    std::map<int, Records<EventReward>> byStep;
    for (const auto& reward : table) {
        // The upper end is excluded: a first step of 1 admits 1 to 100, and 0 admits 0 to 99.
        // Rewards outside are dropped.
        if (reward->val >= firstStep && reward->val < firstStep + kStepsListed) {
            byStep[reward->val].push_back(reward);
        }
    }
    for (auto& [step, group] : byStep) groups_.push_back(std::move(group));
}

bool RewardListTab::GetIn() {
    loadSheet("res.activity");
    loadSheet("res.bag");
    addBackdrop("大方框.png", 2);
    addTopPanel();

    const auto list = addPagedList(*this, kListWindow.origin, 10);
    list->setAsc();
    // Twelve groups bind 13 rows, or 0 with None.
    const std::size_t rows = boundRows_ == BoundRows::None ? 0 : groups_.size() + 1;
    list->BindSelector(kListWindow.size, rows, {this, &RewardListTab::pullScrollViewData});
    return true;
}

// All rows lie on the first page.
void RewardListTab::pullScrollViewData(PagedListView& list, int page) {
    // Set before the page is checked, so it holds whichever page is asked for first.
    list.SetCanRollPage(false);
    if (page != 0) return;
    for (const auto& group : groups_) {
        const auto row = GLListSprite::create("木板200.png");
        row->setTag(group.front()->id);
        list.addRow(row, rowContent(group));
    }
}

Ref<Node> RewardListTab::rowContent(const Records<EventReward>& group) const {
    // The first reward speaks for the whole row: its state chooses the stamp and its val fills the
    // heading.
    const EventReward& first = *group.front();
    auto content = make<Node>();
    content->add(picture("奖励木板内容.png"), kBoardAt);
    content->add(picture(first.state == kIssued ? "已发放印章.png" : "未达成印章.png"), kStampAt);
    // The heading is not a compile-time constant, so fmt needs runtime() to accept it. A val of 10
    // turns "到达{}级奖励" into "到达10级奖励".
    content->add(label(fmt::format(fmt::runtime(heading_), first.val), 24),
                 {.at = kHeadingAt, .anchor = kLowerLeft});

    // Icons and captions share the offset and so stay paired; the third icon lies at x 178 + 2 *
    // 94 = 366.
    Point offset;
    for (const auto& reward : group) {
        content->add(getIcon(*reward), kFirstIconAt + offset);
        content->add(getTextForIcon(*reward), kFirstCaptionAt + offset);
        offset.x += kIconPitch;
    }
    return content;
}

}  // namespace vaskor
