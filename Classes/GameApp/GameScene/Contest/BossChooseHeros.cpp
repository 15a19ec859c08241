/*
 * Lets the player edit a working copy of the boss team. The copy starts from the saved team and
 * follows the ticks; after a tick, and whenever a page is filled, the rows are enabled or disabled
 * to fit the team size and the war will. Only the confirm button writes the copy to gameData, so
 * going back drops the changes.
 */
#include "BossChooseHeros.h"

#include <fmt/core.h>

#include <algorithm>

#include "BossPkReadyView.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "SelectorRow.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// On the bottom bar.
constexpr Point kCountCaptionAt{86, 62};
constexpr Point kCountAt{186, 62};
constexpr Point kCostCaptionAt{290, 62};
constexpr Point kCostAt{400, 62};
constexpr Point kConfirmAt{552, 62};
constexpr ButtonArt kConfirmButton{"选择队员小框-确定1.png", "选择队员小框-确定2.png"};

// The boss team in the order of the hero list, then the others by name.
Records<HeroData> getHeroListSort() {
    // A copy, so that sorting leaves the order of the game's own list alone.
    auto heroes = gameData.heroList;
    const auto others = std::stable_partition(heroes.begin(), heroes.end(),
                                              [](const auto& hero) { return hero->inBossTeam == 1; });
    std::stable_sort(others, heroes.end(),
                     [](const auto& one, const auto& other) { return one->hero_name < other->hero_name; });
    return heroes;
}

bool isMaterial(const HeroData& hero) {
    return hero.filesign.starts_with("11");
}

}  // namespace

Ref<BossChooseHeros> BossChooseHeros::create(Ref<HeroData> boss) {
    return makeScreen<BossChooseHeros>(VIEW_TEAM_BOSS_HEROES, std::move(boss));
}

bool BossChooseHeros::GetIn() {
    createInfo("队员title.png", backButton({this, &BossChooseHeros::returnSel}), sortButton());
    // Built from the owned heroes, not from the saved team, so a saved member who is no longer
    // owned drops out. It must be ready before the list is added, because the rows take their
    // ticks from it.
    chosen = getHeroListSort();
    std::erase_if(chosen, [](const auto& member) { return !findById(gameData.bossTeamList, member->id); });
    addHeroList({this, &BossChooseHeros::selectHeroItem});
    addBottomBar();
    return true;
}

void BossChooseHeros::onEnter() {
    HeroPicker::onEnter();
    // The hub's bar would cover this screen's own.
    setbelowMenuVisible(false);
}

Records<HeroData> BossChooseHeros::offeredHeroes(int kind) const {
    // The list opens in an order of its own, to which no choice of the sort popup returns.
    if (heroes.empty()) return getHeroListSort();
    auto sorted = HeroPicker::offeredHeroes(kind);
    if (kind == SORT_BY_NAME) std::erase(sorted, findBy(sorted, &HeroData::is_leader, 1));
    return sorted;
}

void BossChooseHeros::dressRow(SelectorRow& row, const HeroData& candidate) {
    row.setSelect(findById(chosen, candidate.id) != nullptr);
}

// The choice stays in sight under a hero's detail.
void BossChooseHeros::setViewEnabled(bool enabled) {
    setTouchesEnabled(enabled);
    confirmButton->setEnabled(enabled);
}

void BossChooseHeros::addBottomBar() {
    const auto bar = add(picture("底部长框.png"), {.z = 10, .anchor = kLowerLeft});
    bar->add(label("已选择英雄", 24), kCountCaptionAt);
    countLabel = bar->add(label("", 26), kCountAt);
    bar->add(label("消耗战意", 24), kCostCaptionAt);
    costLabel = bar->add(label("", 26), kCostAt);
    confirmButton = addMenu(*bar)->add(
        button(kConfirmButton, {this, &BossChooseHeros::submitBossChooseHeros}), kConfirmAt);
    // Needs both labels, so it comes after they are made.
    showChoice();
}

void BossChooseHeros::showChoice() {
    countLabel->setText(fmt::format("{}/{}", chosen.size(), kBossTeamSize));
    // The sum is halved once, not per hero: three heroes with a leadership of 5 cost 15 / 2 = 7,
    // where halving each would give 6.
    costLabel->setText(fmt::format("{}/{}", witchcraftSum() / 2, gameData.playerData.warpath_limit));
}

std::int64_t BossChooseHeros::witchcraftSum() const {
    std::int64_t sum = 0;
    for (const auto& member : chosen) sum += member->witchcraft;
    return sum;
}

void BossChooseHeros::chkWitchcraft() {
    const bool full = std::ssize(chosen) >= kBossTeamSize;
    // In leadership, so that no half point is lost.
    const std::int64_t budget = 2 * std::int64_t{gameData.playerData.warpath_limit} - witchcraftSum();
    for (const auto& row : pageRows()) {
        const HeroData& candidate = *heroOfRow(*row);
        if (!full) {
            // A ticked row does not have to fit the budget, as its cost is already in the sum and
            // it must stay open to unticking.
            row->setEnable(!isMaterial(candidate) && (row->selected() || candidate.witchcraft <= budget));
        } else if (!row->selected()) {
            // With nine chosen, only the unticked rows are closed. Unticking one brings the count
            // below nine, and the branch above then opens the affordable rows again.
            row->setEnable(false);
        }
    }
}

void BossChooseHeros::selectHeroItem(Node& row) {
    const auto candidate = heroOfRow(row);
    if (!candidate) return;
    // Removed first in either case, so a hero cannot be in the choice twice. The row must already
    // show its new tick when this runs.
    std::erase(chosen, candidate);
    if (SelectorRow::isTicked(row)) chosen.push_back(candidate);
    showChoice();
    chkWitchcraft();
}

void BossChooseHeros::submitBossChooseHeros() {
    GameKit::playClickSound();
    // The marked group was picked for the old team; 0 makes the preparation screen open without
    // marks.
    gameData.bossGroupIndex = 0;
    gameData.bossTeamList = chosen;
    // Rewritten for every owned hero, so that those who left the team lose the flag by which
    // getHeroListSort puts members first.
    for (const auto& owned : gameData.heroList) owned->inBossTeam = findById(chosen, owned->id) ? 1 : 0;
    // Last, because the preparation screen reads the saved team while it is being built.
    returnSel();
}

void BossChooseHeros::returnSel() {
    BossPkReadyView::openInPlaceOf(*this, hero);
}

}  // namespace vaskor
