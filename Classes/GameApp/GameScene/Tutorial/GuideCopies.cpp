/*
 * Rebuilds buttons and list rows from the game's data and drawing helpers, so that a copy on the
 * overlay can take the place of the real one. Rows are read from gameData or from the screen when
 * the step is built, and come out null when there is no record to show, which makes the step fail
 * before an overlay exists. Tags and user data set here travel with the copy, since the step's
 * handler receives the copy as its sender.
 */
#include "GuideCopies.h"

#include "BeginnersGuide.h"
#include "FBView.h"
#include "FBdetailListView.h"
#include "FoodIcon.h"
#include "GCFriendsListSelectorItem.h"
#include "GCHeroListItem.h"
#include "GCHeroListSelectorItem.h"
#include "GLRes.h"
#include "GameData.h"
#include "HeroListItemCreateor.h"
#include "HeroUpgradeView.h"
#include "MainView.h"
#include "Widgets.h"
#include "friendsListItemCreateor.h"
#include "heroView.h"

namespace vaskor::GuideCopies {
namespace {

constexpr Point kAreaBadgeAt{20, 60};
constexpr Point kStageBadgeAt{100, 60};

Ref<MenuItem> greenButton(std::string caption) {
    auto copy = button(kGreenButton, {});
    copy->add(shadowLabel(std::move(caption), 34), copy->centre(), 2);
    return copy;
}

Ref<MenuItem> withContent(Ref<MenuItem> row, const Ref<Node>& content) {
    row->add(content, {.at = Point{0, 0}, .anchor = kLowerLeft});
    return row;
}

Ref<MenuItem> newlyOpenedRow(const Ref<Node>& content, Point badgeAt) {
    auto row = withContent(button(kListRow, {}), content);
    row->add(picture("新开启.png"), {.at = badgeAt, .anchor = kLowerLeft});
    return row;
}

}  // namespace

Ref<MenuItem> taskBadge(Node& homeMap) {
    // Hides the real button, so that only the copy shows; on a screen of another class the copy is
    // still made.
    if (const auto* map = dynamic_cast<MainView*>(&homeMap)) map->taskButton->setVisible(false);
    return button(MainView::taskBadgeFace(), {});
}

Ref<MenuItem> drawOnceButton(Node&) {
    return greenButton("抽一次");
}

Ref<MenuItem> closeButton(Node&) {
    return greenButton("关 闭");
}

Ref<MenuItem> addAllyButton(Node&) {
    auto copy = captionButton(kGreenButton, "添加", {});
    // The script row for this button gives no tag, so the id is put on here; allyPlayerId has to
    // be filled in by then.
    copy->setTag(BeginnersGuide::allyPlayerId);
    copy->setUserData(int{BATTLE_KIND_DUNGEON});
    return copy;
}

Ref<MenuItem> purchaseButton(Node&) {
    auto copy = captionButton(kGreenButton, "确定", {});
    copy->setUserData(int{GOOD_INGOT_DRAW_ONE});
    return copy;
}

Ref<MenuItem> areaRow(Node&) {
    if (gameData.dupList.empty()) return nullptr;
    return newlyOpenedRow(FBView::rowContent(*gameData.dupList.front()), kAreaBadgeAt);
}

Ref<MenuItem> stageRow(Node&) {
    if (gameData.dupList.empty() || gameData.dupList.front()->dup.empty()) return nullptr;
    const DupItem& stage = *gameData.dupList.front()->dup.front();
    // Null makes the step fail instead of pointing the player at a stage that is still locked or
    // has no id.
    if (stage.state == STAGE_LOCKED || stage.id == 0) return nullptr;
    return newlyOpenedRow(FBdetailListView::rowContent(stage), kStageBadgeAt);
}

Ref<MenuItem> createFightingFriendListItem(Node&) {
    if (gameData.fightingFriendList.empty()) return nullptr;
    const FightingFriend& ally = *gameData.fightingFriendList.front();
    return withContent(button(GCFriendsListSelectorItem::create(ally.five_e), {}),
                       friendsListItemCreateor::getTopSpriteForFightHero(ally));
}

Ref<MenuItem> createHeroListItem(Node&) {
    if (gameData.heroList.empty()) return nullptr;
    // The first row is the front of the sorted order, which need not be the front of heroList.
    const auto hero = gameData.getHeroListSort().front();
    return withContent(button(GCHeroListItem::create(*hero), {}), heroView::heroRowContent(*hero));
}

Ref<MenuItem> foodRow(Node& feeding) {
    // The screen has an order of its own, and feeds the first of that.
    const auto* screen = dynamic_cast<HeroUpgradeView*>(&feeding);
    if (!screen || screen->foods.empty()) return nullptr;
    const HeroData& food = *screen->foods.front();
    GLRes::loadRes("res.icon.rzp");
    return withContent(button(fmt::format("列表_{}.png", food.five_e), {}),
                       foodIcon(food, food.hero_name, {}));
}

Ref<MenuItem> createHeroSelectorListItem(Node&) {
    // Counts the team members passed on the way. With the leader, two members and then a free
    // hero, the leader adds nothing, the members make it 2, and the free hero's copy gets tag 2.
    int row = 0;
    for (const auto& hero : gameData.getHeroListSort()) {
        if (hero->is_leader == 1) continue;
        if (hero->inteam == 1) {
            ++row;
            continue;
        }
        auto copy = button(GCHeroListSelectorItem::create(*hero, HERO_LIST_STYLE_MAGIC), {});
        copy->setTag(row);
        return withContent(copy, HeroListItemCreateor::getTopSprite(*hero));
    }
    // Reached when there are no heroes, or when each of them is the leader or already in the team.
    return nullptr;
}

}  // namespace vaskor::GuideCopies
