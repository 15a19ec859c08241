/*
 * Builds the preparation screen from the boss it is given and the team saved in gameData. Team
 * icons carry their hero's id as tag, and the group marks, on a layer above, use it to find their
 * places. The picked group is kept in gameData, so it is marked again when the screen is rebuilt.
 * The screens for records and for choosing heroes replace this one and return through
 * openInPlaceOf, which builds it anew and so picks up a changed team.
 */
#include "BossPkReadyView.h"

#include <fmt/core.h>

#include "BossBattleNoteView.h"
#include "BossChooseHeros.h"
#include "CardSprite.h"
#include "CatalogueTables.h"
#include "GameData.h"
#include "GameKit.h"
#include "GaugeButton.h"
#include "HubLayers.h"
#include "IconSprite.h"
#include "RowContent.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kBackAt{105, 905};
constexpr Point kRecordsAt{535, 905};
constexpr Point kEscapeTimeAt{535, 850};
constexpr Point kGroupsAt{80, 130};
constexpr Point kStartAt{320, 76};

constexpr Point kCardAt{320, 720};
constexpr Point kNameAt{40, 540};
constexpr Point kHealthAt{320, 495};

constexpr Point kGroupCountAt{185, 130};
constexpr Point kHpTotalAt{550, 130};
constexpr Point kSpareAt{185, 60};
constexpr Point kAttackTotalAt{550, 60};

constexpr Point kUpperSlotsAt{97, 351};
constexpr Point kLowerSlotsAt{152, 251};
constexpr int kUpperSlots = 5;
constexpr float kSlotPitch = 110;
constexpr Point kLevelMarkOnIcon{60, 85};
constexpr Point kLevelOnIcon{78, 85};

constexpr Point kGroupFrameAt{176, 520};
constexpr Point kFirstGroupAt{176, 721};
constexpr float kGroupPitch = 70;

Point slotAt(int slot) {
    // Slots 0 to 4 lie in the upper row, the rest in the lower: slot 2 is at x 97 + 220 = 317,
    // slot 6 at 152 + 110 = 262.
    return slot < kUpperSlots ? kUpperSlotsAt + Point{kSlotPitch * slot, 0}
                              : kLowerSlotsAt + Point{kSlotPitch * (slot - kUpperSlots), 0};
}

std::int64_t strengthOf(const HeroData& hero) {
    // Widened before adding, so that the sum is formed in 64 bits.
    return std::int64_t{hero.hp} + hero.attack;
}

// Of the boss team; null when it has no hero of that name.
Ref<HeroData> strongestNamed(const std::string& shortName) {
    Ref<HeroData> best;
    for (const auto& member : gameData.bossTeamList) {
        if (member->short_name != shortName) continue;
        // Only a greater strength replaces the best so far, so of two equals the earlier in the
        // team stays.
        if (!best || strengthOf(*member) > strengthOf(*best)) best = member;
    }
    return best;
}

}  // namespace

Ref<BossPkReadyView> BossPkReadyView::create(Ref<HeroData> boss) {
    return makeScreen<BossPkReadyView>(VIEW_TEAM_BOSS_READY, std::move(boss));
}

void BossPkReadyView::openInPlaceOf(GlobalView& screen, Ref<HeroData> boss) {
    // The old screen goes only after the new one has been added. Without a boss GetIn fails and
    // create gives null, and the player stays where they were.
    if (_MainFrameView.add(create(std::move(boss)), {.z = kBossScreenZ})) screen.GetOut();
}

bool BossPkReadyView::GetIn() {
    if (!hero) return false;
    loadSheet("res.fight");
    // Worked out once per screen. The team can change only in the choosing screen, after which
    // this one is built again.
    groups = MCardGroup::shareMCardGroup().getGroupArr(gameData.bossTeamList);
    add(picture("boss列表详细底图.png"), kScreenCentre);
    // This screen covers the hub's header too, whose system button would still take taps through it. Every
    // screen that follows switches it on again.
    setbelowMenuVisible(false);
    setUpMenuEnabled(false);
    markLayer = add(make<Node>(), {.z = 3});
    iconHolder = add(make<Node>(), {.z = 2});

    addButtons();
    addBoss();
    showgroupHero();
    addTotals();
    // Last, because the marks take their places from the icons that showgroupHero adds. An index
    // of 0 stands for no picked group.
    if (gameData.bossGroupIndex > 0) markHeroForGroup(gameData.bossGroupIndex);
    return true;
}

void BossPkReadyView::addButtons() {
    const auto menu = addMenu(*this);
    menu->add(button("返回列表按钮1.png", "返回列表按钮2.png", {this, &BossPkReadyView::returnSel}), kBackAt);
    menu->add(button("战斗记录按钮1.png", "战斗记录按钮2.png", {this, &BossPkReadyView::showFirendNote}),
              kRecordsAt);
    menu->add(button("组合按钮1.png", "组合按钮2.png", {this, &BossPkReadyView::chooseGroup}), kGroupsAt);
    menu->add(GaugeButton::getMainBtn({}), kStartAt);
    // All nine slots get a frame that opens the choice of heroes, whatever the team's size; the
    // icons then go over the first ones, so a team of six leaves three frames empty.
    for (int slot = 0; slot < kBossTeamSize; ++slot) {
        menu->add(button("icon_frame_default.png", {this, &BossPkReadyView::chooseHeros}), slotAt(slot));
    }
}

void BossPkReadyView::addBoss() {
    add(label("逃走时间:00:00", 24), kEscapeTimeAt);
    add(CardSprite::create(*hero, kCardAt));
    add(label(fmt::format("{} LV.{}", hero->hero_name, hero->level), 24, kYellow),
        {.at = kNameAt, .anchor = kMiddleLeft});
    add(picture("团战血条底.png"), kHealthAt);
    // The bar and the figures below both show half health, so they must be changed together. The
    // halving rounds down: 901 gives 450/901.
    add(progressBar("团战血条.png", 100), kHealthAt)->run(act::progressTo(0.1f, 50));
    add(bitmapLabel(fmt::format("{}/{}", hero->hp / 2, hero->hp)), {.at = kHealthAt, .scale = 0.85f});
}

void BossPkReadyView::showgroupHero() {
    int slot = 0;
    for (const auto& member : gameData.bossTeamList) {
        // Slots fill from 0 in the order of the team. The tag is what markHero looks for, so it
        // has to be the hero's id.
        const auto icon =
            iconHolder->add(IconSprite::create(*member), {.at = slotAt(slot++), .tag = member->id});
        icon->add(picture("等级字符Lv.png"), kLevelMarkOnIcon);
        addLevelNumber(*icon, member->level, kLevelOnIcon);
    }
}

void BossPkReadyView::addTotals() {
    // Summed in 64 bits, as the totals run over the whole team.
    std::int64_t hp = 0;
    std::int64_t attack = 0;
    for (const auto& member : gameData.bossTeamList) {
        hp += member->hp;
        attack += member->attack;
    }
    const auto addFigure = [this](std::string text, Point at) {
        add(bitmapLabel(std::move(text), "greenfont.fnt"), {.at = at, .scale = 0.55f});
    };
    addFigure(fmt::format("X{}", groups.size()), kGroupCountAt);
    addFigure(std::to_string(hp), kHpTotalAt);
    addFigure("9999", kSpareAt);
    addFigure(std::to_string(attack), kAttackTotalAt);
}

void BossPkReadyView::returnSel() {
    GameKit::playClickSound();
    goTo(VIEW_TEAM_BOSS_LIST);
}

void BossPkReadyView::showFirendNote() {
    GameKit::playClickSound();
    replaceWith(BossBattleNoteView::create(hero));
}

void BossPkReadyView::chooseHeros() {
    GameKit::playClickSound();
    _MainFrameView.add(BossChooseHeros::create(hero), {.z = kBossScreenZ});
    GetOut();
}

void BossPkReadyView::chooseGroup() {
    GameKit::playClickSound();
    const auto popup = addModal(*this, 4, TAG_GROUP_POPUP);
    popup->IsClearMySelf();
    popup->add(picture("组合列表底.png"), kGroupFrameAt);
    const auto menu = popup->addSubMenu();
    // The buttons go down from y 721 in steps of 70, so the third is at 581. Without any completed
    // group the frame stays empty.
    Point at = kFirstGroupAt;
    for (const auto& group : groups) {
        const auto choice =
            menu->add(button("战斗组合按钮1.png", "战斗组合按钮2.png", {this, &BossPkReadyView::subimtGroup}),
                      {.at = at, .tag = group->id});
        choice->add(label(group->group_name, 30), choice->centre() + Point{0, 5});
        at.y -= kGroupPitch;
    }
}

void BossPkReadyView::subimtGroup(Node& choice) {
    GameKit::playClickSound();
    removeChildByTag(TAG_GROUP_POPUP);
    gameData.bossGroupIndex = choice.tag();
    markHeroForGroup(choice.tag());
}

void BossPkReadyView::markHeroForGroup(int groupId) {
    // Cleared before the lookup, so the marks of the previous group go even when the id is
    // unknown.
    markLayer->removeAllChildren();
    const auto group = findById(gameData.cardGroupList, groupId);
    if (!group) return;
    for (const std::string& name : group->cardNames()) {
        // Empty names are passed over, and so are names that no team member bears. A name borne by
        // several members marks only the strongest.
        if (name.empty()) continue;
        if (const auto member = strongestNamed(name)) markHero(*member);
    }
}

void BossPkReadyView::markHero(const HeroData& member) {
    // The member must be in the boss team, since only its heroes have an icon to be found. The
    // icon's position can be used as it is because both holders are added to the screen at the
    // same place.
    const auto mark = markLayer->add(picture("闪框1.png"), iconHolder->childByTag(member.id)->position());
    mark->run(act::forever(act::animate(numberedFrames("闪框", 1, 6), 0.1f)));
}

}  // namespace vaskor
