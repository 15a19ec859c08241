#include "SureFormationView.h"

#include <fmt/core.h>

#include <algorithm>

#include "AutoFightSwitch.h"
#include "DataRobot.h"
#include "FightHeroView.h"
#include "FormationArt.h"
#include "FormationCards.h"
#include "GLSys.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFootAt{320, 29.5};
constexpr Point kConfirmAt{318, 107};
constexpr Point kFormationButtonAt{150, 690};
constexpr Point kSummaryAt{320, 195.5};
constexpr Point kLeaderSkillAt{215, 197};
constexpr Point kFormationNameAt{215, 159};
constexpr int kCardsZ = 10;
// The leader's skill and the formation's name are kept to this many bytes.
constexpr std::size_t kSummaryBytes = 127;

constexpr Point kPanelAt{320, 455};
constexpr Point kRateAt{430, 386};

constexpr ButtonArt kConfirmButton{"确认战斗按钮1.png", "确认战斗按钮2.png"};
constexpr ButtonArt kFormationButton{"确认阵型-推荐排阵按钮1.png", "确认阵型-推荐排阵按钮2.png",
                                     "确认阵型-推荐排阵按钮2.png"};

// What the server expects as "fight_player_id" of a road fight and of a gate boss.
constexpr int kNoOpponent = 2;

// The request of a battle of one wave; nothing for the kinds that are fought in waves.
std::optional<ContestFight> contestFight(const BattleValues& values) {
    switch (values.battleKind) {
        case BATTLE_KIND_ARENA:
            return ContestFight{.fight_type = FIGHT_TYPE_ARENA, .fight_player_id = values.eventId};
        case BATTLE_KIND_FRIEND_DUEL:
            return ContestFight{.fight_type = FIGHT_TYPE_DUEL, .fight_player_id = values.eventId};
        // In these two the server reads the values under other keys than their names suggest.
        case BATTLE_KIND_EXPLORE_PLAYER:
            return ContestFight{.dup_id = values.dupId,
                                .event_id = values.dupMainId,
                                .boss_id = values.eventId,
                                .fight_player_id = kNoOpponent};
        case BATTLE_KIND_GATE:
            return ContestFight{.dup_id = values.bossId,
                                .event_id = values.dupMainId,
                                .boss_id = values.bossId,
                                .fight_type = values.fightType,
                                .fight_player_id = kNoOpponent};
        default: return std::nullopt;
    }
}

StageFight stageFight(const BattleValues& values, const FightingFriend* ally) {
    return {.dup_main_id = values.dupMainId,
            .dup_id = values.dupId,
            .event_id = values.eventId,
            .fight_type = ally ? FIGHT_TYPE_WITH_ALLY : FIGHT_TYPE_NO_ALLY,
            .help_fight_player_id = ally ? ally->player_id : -1,
            .allyHeroId = ally ? ally->id : -1};
}

bool isRoadFight(int battleKind) {
    return battleKind == BATTLE_KIND_EXPLORE_BOSS || battleKind == BATTLE_KIND_EXPLORE_PLAYER;
}

bool hasOwnHero(const Records<HeroForm>& board) {
    return std::ranges::any_of(board, [](const auto& place) { return place->id > 0; });
}

// Back on the road, as after a lost fight. What the step gave besides the fight was merged on the way here;
// merging it again could put back values that a later answer has moved on.
void returnToRoad() {
    MainFrameScene::tosearch();
}

// The screen that the back button builds anew; the other kinds come from the ally choice, which still exists.
std::optional<int> entryScreenOf(int battleKind) {
    switch (battleKind) {
        case BATTLE_KIND_ARENA: return VIEW_ARENA;
        case BATTLE_KIND_GATE: return VIEW_GATE_LIST;
        case BATTLE_KIND_FRIEND_DUEL: return VIEW_FRIENDS;
        default: return std::nullopt;
    }
}

void showFormation(Node& panel, const TroopsData& formation) {
    addFormationPlaces(panel, formation);
    panel.add(outlinedLabel(formationRateText(formation), 24, kGreen), {.at = kRateAt, .anchor = kLowerLeft});
}

void totroops() {
    MainFrameScene::setContentVIew(Routes::create(VIEW_FORMATIONS));
}

}  // namespace

Ref<SureFormationView> SureFormationView::create(const BattleValues& values, Ref<FightingFriend> ally) {
    return makeScreen<SureFormationView>(VIEW_FORMATION_CONFIRM, values, std::move(ally));
}

SureFormationView::SureFormationView(const BattleValues& values, Ref<FightingFriend> lentHero)
    : values_(values), ally(std::move(lentHero)) {}

bool SureFormationView::GetIn() {
    addFrame();
    cards = add(FormationCards::create(ally.get()), {.z = kCardsZ});
    addButtons();
    addFormationPanel();
    addSummary();
    add(AutoFightSwitch::create(), {.z = 2});
    GameKit::playFight();
    return true;
}

void SureFormationView::GetOut() {
    GlobalView::GetOut();
    setbelowMenuVisible(true);
}

void SureFormationView::addFrame() {
    createInfo("确定阵型title.png", backButton({this, &SureFormationView::returnSel}), {},
               VIEW_STYLE_CONFIRM);
    loadSheet("res.bag");
    loadSheet("res.team");
    setbelowMenuVisible(false);
    // A fight on the road cannot be declined, unless there is nobody to send.
    leftButton->setVisible(!isRoadFight(values_.battleKind) ||
                           !hasOwnHero(gameData.playerData.fightFormList));
    add(picture("大底框附加底.png"), kFootAt, 1);
}

void SureFormationView::addButtons() {
    addMenu(*this, 1)->add(button(kConfirmButton, {this, &SureFormationView::ConfirmBattle}), kConfirmAt);
    formationButton = add(GLSprite::create(kFormationButton, {this, &SureFormationView::showtroopslayer}),
                          kFormationButtonAt);
}

void SureFormationView::addFormationPanel() {
    formationPanel =
        add(picture("确认阵型-推荐排阵框.png"), {.at = kPanelAt, .z = kCardsZ, .visible = false});
    const int usedId = gameData.playerData.usedTroopsId;
    if (usedId < 1) return;
    // Of several records with that id, the last one is in use.
    const auto& formations = gameData.troopsList;
    const auto inUse = std::find_if(formations.rbegin(), formations.rend(),
                                    [usedId](const auto& formation) { return formation->id == usedId; });
    if (inUse != formations.rend()) showFormation(*formationPanel, **inUse);
}

void SureFormationView::addSummary() {
    add(picture("队长和好友技能.png"), kSummaryAt);
    const auto leader = findBy(gameData.heroList, &HeroData::is_leader, 1);
    const auto addLine = [this](std::string_view text, Point at) {
        add(shadowLabel(std::string(GLSys::utf8Prefix(text, kSummaryBytes)), 24, kWhite, kLowerLeft), at);
    };
    addLine(leader ? leader->leader_skill_name : "", kLeaderSkillAt);
    addLine(gameData.playerData.usedTroopsName, kFormationNameAt);
}

void SureFormationView::showtroopslayer() {
    if (gameData.playerData.usedTroopsId < 1) {
        return MessageBox::AskMsg("提示", "你还没有设置阵法!", {}, &totroops, {}, "去设置", "取消");
    }
    const bool shown = !formationPanel->visible();
    formationPanel->setVisible(shown);
    formationButton->setEnable(!shown);
    cards->setLocked(shown);
}

void SureFormationView::returnSel() {
    if (isRoadFight(values_.battleKind)) {
        GetOut();
        return returnToRoad();
    }
    GameKit::playGameBackground();
    if (const auto entryScreen = entryScreenOf(values_.battleKind)) {
        viewLayer.add(Routes::create(*entryScreen));
    } else if (const auto allies = viewLayer.childByTag<FightHeroView>(VIEW_ALLY_CHOICE)) {
        allies->openViewEnabled();
    }
    GetOut();
}

void SureFormationView::ConfirmBattle() {
    GameKit::playClickSound();
    Guide::battleConfirmed();
    for (const auto& place : gameData.playerData.fightFormList) place->isDead = false;
    sendFightRequest();
}

void SureFormationView::sendFightRequest() {
    auto& robot = DataRobot::shareDataRobot();
    const auto& board = gameData.playerData.fightFormList;
    if (const auto contest = contestFight(values_)) {
        robot.getPVPFightList(*contest, board, {this, &SureFormationView::ConfirmBattleFin});
    } else {
        robot.getFightList(stageFight(values_, ally.get()), board,
                           {this, &SureFormationView::ConfirmBattleFin});
    }
}

void SureFormationView::ConfirmBattleFin(const Answer& reply) {
    // Once the board has gone, the player is elsewhere, and a battle laid over that screen would make two.
    // What the fight has spent is still taken in.
    if (!running()) return MainFrameScene::updatePlayerData(reply["player_data"], true);
    const Answer answer = BattleScene::checkedFight(reply);
    if (answer.ok()) {
        Guide::battleStarted();
        BattleScene::takeOver(*this, answer, values_, ally);
        return;
    }
    Guide::actionFailed();
    // The player may try again, but is not held here: a fight on the road may now be left too.
    leftButton->setVisible(true);
    if (answer.code() == REPLY_CODE_NO_WAR_WILL) return MainFrameScene::nonefightval();
    MessageBox::ConMsg("", answer.msg());
}

}  // namespace vaskor
