/*
 * Lets the player tick team members and sends their ids when the choice is confirmed. Each tap
 * goes through selectHeroItem, which updates chosen, then the totals in the bottom bar, then which
 * rows may still be ticked. The hero records stay untouched until submitFinish takes over the
 * answer, so the back button simply drops the choice.
 */
#include "SelectMemberView.h"

#include <fmt/core.h>

#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MainHeroView.h"
#include "SelectorRow.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kConfirmAt{552, 62};
constexpr Point kCountCaptionAt{26, 44};
constexpr Point kCountAt{190, 42};
constexpr Point kBudgetCaptionAt{280, 44};
constexpr Point kBudgetAt{420, 60};
constexpr Point kGuidedTickAt{480, 48};
constexpr ButtonArt kConfirmButton{"选择队员小框-确定1.png", "选择队员小框-确定2.png"};

// One place of the team belongs to the leader.
constexpr int kMaxMembers = kTeamSize - 1;

Ref<HeroData> leader() {
    return findBy(gameData.heroList, &HeroData::is_leader, 1);
}

}  // namespace

Ref<SelectMemberView> SelectMemberView::create() {
    return makeScreen<SelectMemberView>(VIEW_SELECT_MEMBER);
}

bool SelectMemberView::GetIn() {
    createInfo("队员title.png", backButton({this, &SelectMemberView::returnSel}), sortButton());
    // Starts from the present members. The rows take their ticks from this list, so it is filled
    // before addHeroList builds them.
    chosen = offeredHeroes(SORT_BY_NAME);
    std::erase_if(chosen, [](const auto& hero) { return hero->inteam != 1; });
    addHeroList({this, &SelectMemberView::selectHeroItem});
    addBottomBar();
    return true;
}

Records<HeroData> SelectMemberView::offeredHeroes(int kind) const {
    auto candidates = HeroPicker::offeredHeroes(kind);
    // The leader is not on offer as a member, but leadershipUsed still counts what he costs.
    std::erase(candidates, leader());
    return candidates;
}

void SelectMemberView::dressRow(SelectorRow& row, const HeroData& hero) {
    row.setSelect(findById(chosen, hero.id) != nullptr);
}

void SelectMemberView::setViewEnabled(bool enabled) {
    setTouchesEnabled(enabled);
    confirmButton->setEnabled(enabled);
    setbelowMenuVisible(false);
    setUpMenuEnabled(enabled);
}

void SelectMemberView::addBottomBar() {
    const auto bar = add(picture("底部长框.png"), {.z = 10, .anchor = kLowerLeft});
    confirmButton =
        addMenu(*bar)->add(button(kConfirmButton, {this, &SelectMemberView::submitSetMember}), kConfirmAt);
    bar->add(shadowLabel("已选择英雄", 24, kWhite, kLowerLeft), kCountCaptionAt);
    bar->add(shadowLabel("统率力", 24, kWhite, kLowerLeft), kBudgetCaptionAt);
    countLabel = bar->add(shadowLabel("", 26, kWhite, kLowerLeft), kCountAt);
    budgetLabel = bar->add(shadowLabel("", 26), kBudgetAt);
    showChoice();
}

void SelectMemberView::showChoice() {
    countLabel->SetText(std::to_string(chosen.size()));
    budgetLabel->SetText(fmt::format("{}/{}", leadershipUsed(), gameData.playerData.witchcraft_limit));
}

// With a leader costing 20 and chosen members costing 12 and 8, this gives 40.
std::int64_t SelectMemberView::leadershipUsed() const {
    const auto head = leader();
    std::int64_t used = head ? head->witchcraft : 0;
    for (const auto& hero : chosen) used += hero->witchcraft;
    return used;
}

// Ticked rows stay enabled so that they can be unticked. With a limit of 60 and 45 in use, 15 is
// left: an unticked hero costing 15 may join, while one costing 16 is disabled and shows the
// warning instead of the check box. Once the team is full, the other rows are disabled without the
// warning, because the number of members and not the cost keeps them out.
void SelectMemberView::chkWitchcraft() {
    const std::int64_t budget = gameData.playerData.witchcraft_limit - leadershipUsed();
    const bool full = std::ssize(chosen) >= kMaxMembers;
    const auto rows = pageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SelectorRow& row = *rows[i];
        const bool tooCostly = !row.selected() && !full && heroOfRow(row)->witchcraft > budget;
        row.setEnable(row.selected() || (!full && !tooCostly));
        row.checkBox().setVisible(!tooCostly);
        // The companion at index i belongs to row i, so both lists must keep the same order.
        listView->rowCompanions[i]->childByTag(TAG_ROW_LEADERSHIP_WARNING)->setVisible(tooCostly);
    }
}

void SelectMemberView::selectHeroItem(Node& sender) {
    const auto hero = heroOfRow(sender);
    if (!hero) return;
    const bool guided = Guide::active();
    // In the guide the sender is a copy of the row, so the real row with the same tag has to be
    // ticked here.
    if (guided) tickGuidedRow(sender);

    // Removing the hero first means that he can never be listed twice, even when a guided tap
    // lands on one already chosen.
    std::erase(chosen, hero);
    if (guided || SelectorRow::isTicked(sender)) chosen.push_back(hero);
    showChoice();
    chkWitchcraft();
}

void SelectMemberView::tickGuidedRow(Node& copy) {
    GameKit::playClickSound();
    for (const auto& row : pageRows()) {
        if (row->tag() == copy.tag()) row->setSelect(true);
    }
    copy.add(picture("勾.png"), kGuidedTickAt);
    Guide::memberTapped(*this);
}

void SelectMemberView::submitSetMember() {
    GameKit::playClickSound();
    // The list begins with -1, so heroes 7 and 9 are sent as -1, 7, 9, and an empty choice still
    // sends one entry.
    std::vector<int> ids{-1};
    for (const auto& hero : chosen) ids.push_back(hero->id);
    DataRobot::shareDataRobot().setMember(idList(ids), {this, &SelectMemberView::submitFinish});
}

void SelectMemberView::submitFinish(const Answer& answer) {
    if (!answer.ok()) return Guide::actionFailed();
    // Comes before the test for running(), since the server has changed the team whether or not
    // this screen is still open.
    gameData.adoptLineUp(answer.json(), GameData::AllyPlace::Answered);
    // Replaced from outside while the members were asked for: the player is elsewhere now.
    if (!running()) return;
    // Clears the whole layer, an old hidden overview included, so that only the new one, built
    // from the adopted line-up, remains.
    viewLayer.removeAllChildren();
    if (Guide::active()) return MainFrameScene::toMainViewForBegunnersGuide();
    viewLayer.add(MainHeroView::create());
}

void SelectMemberView::returnSel() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    // An overview that is still there is shown again; if this screen took its place, a new one is
    // built.
    if (const auto overview = viewLayer.childByTag(VIEW_TEAM)) {
        overview->setVisible(true);
    } else {
        viewLayer.add(MainHeroView::create());
    }
    GetOut();
}

}  // namespace vaskor
