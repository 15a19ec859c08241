/*
 * Shows how a dimension gate stands and leads into its exploration or its boss fight. GetIn builds
 * the labels and buttons from _infodata, the state kept from the last showing; updateInfo then
 * reads a whole answer into it and redraws everything that depends on it. Refreshing and entering
 * both ask the server for the state of _infodata.gate_id, but only refreshing redraws the screen.
 * For entering, letsfightfin picks the way in by the state just received.
 */
#include "cheDimenBattleBeginView.h"

#include <fmt/core.h>

#include "BattleScene.h"
#include "DataRobot.h"
#include "EntryChecks.h"
#include "GLLabelTTF.h"
#include "GameData.h"
#include "GateParts.h"
#include "GateReport.h"
#include "SearchView.h"
#include "Shutdown.h"
#include "SureFormationView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{320, 466.5};
constexpr Point kNameAt{142.9, 692.3};
constexpr Point kBossAt{145, 540};
constexpr Point kHealthAt{206, 420};
constexpr Point kDifficultyAt{226, 314};
constexpr Point kJoinedAt{530, 314};
constexpr Point kStepsAt{226, 274};
constexpr Point kStepsRankAt{530, 274};
constexpr Point kDamageAt{226, 234};
constexpr Point kDamageRankAt{530, 234};
// In the order of ownFigures().
constexpr std::array<Point, 5> kFigureAt{kJoinedAt, kStepsAt, kStepsRankAt, kDamageAt, kDamageRankAt};
constexpr float kFigureScale = 0.8f;
constexpr Point kRefreshAt{140, 170};
constexpr Point kEnterAt{500, 170};

constexpr float kFirstParticipantY = 645.5f;
constexpr float kParticipantPitch = 30;
constexpr float kParticipantNameX = 271.5f;
constexpr float kParticipantStepsX = 452.7f;
constexpr float kParticipantDamageX = 528.7f;

// The last state answer shown. It outlives the screen, so that the next status screen starts from it.
DimenGateBattleBeginInfoModel _infodata;
const ResetAtShutdown kReset{[] { _infodata = {}; }};

std::string healthText() {
    return fmt::format("{}%", _infodata.boss_hp_rate);
}

// The order must match kFigureAt, as addFigures and showFigures pair the two by index.
std::array<int, 5> ownFigures() {
    return {_infodata.join_count, _infodata.explore_step_count, _infodata.explore_ranking,
            _infodata.boss_attack_hp, _infodata.boss_ranking};
}

void addParticipants(Node& panel) {
    float y = kFirstParticipantY;
    // Takes y by reference, so the three cells of a participant share a line and the next
    // participant's follow the lowered y: 645.5, 615.5, 585.5 and so on.
    const auto addCell = [&](std::string text, float x) {
        panel.add(outlinedLabel(std::move(text), 20), {.at = Point{x, y}, .anchor = kLowerLeft});
    };
    for (const auto& participant : _infodata.participants) {
        addCell(participant->player_name, kParticipantNameX);
        addCell(std::to_string(participant->explore_step_count), kParticipantStepsX);
        addCell(std::to_string(participant->boss_attack_hp), kParticipantDamageX);
        y -= kParticipantPitch;
    }
}

}  // namespace

Ref<cheDimenBattleBeginView> cheDimenBattleBeginView::create() {
    return makeScreen<cheDimenBattleBeginView>(VIEW_GATE_STATUS);
}

bool cheDimenBattleBeginView::GetIn() {
    createInfo("开战确认title.png", backTo(VIEW_GATE_LIST));
    add(picture("开战确认内容大框.png"), kPanelAt);
    addFigures();
    // A bare node of its own, so that updateInfo can clear the rows without touching the other
    // parts of the screen.
    participants_ = add(make<Node>());
    addButtons();
    return true;
}

void cheDimenBattleBeginView::addFigures() {
    nameLabel_ = add(outlinedLabel(_infodata.gate_name, 30), kNameAt);
    healthLabel_ = add(outlinedLabel(healthText(), 20, kYellow), kHealthAt);
    // Stays empty until updateInfo, unlike the name, the health and the figures, which start from
    // the last state.
    difficultyLabel_ = add(outlinedLabel("", 18, kYellow), kDifficultyAt);
    const std::array<int, 5> figures = ownFigures();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figureLabels_[i] =
            add(bitmapLabel(std::to_string(figures[i])), {.at = kFigureAt[i], .scale = kFigureScale});
    }
}

// Both ways in share one place and one handler. Which button was pressed does not matter, since
// letsfightfin goes by the state in the fresh answer; updateInfo decides which of the two is seen.
void cheDimenBattleBeginView::addButtons() {
    const auto menu = addMenu(*this, 2);
    const Handler enter{this, &cheDimenBattleBeginView::letsfight};
    menu->add(button("刷新绿按钮1.png", "刷新绿按钮2.png", {this, &cheDimenBattleBeginView::refresh}),
              kRefreshAt);
    exploreItem_ = menu->add(button("探险绿按钮1.png", "探险绿按钮2.png", enter), kEnterAt);
    fightItem_ = menu->add(button(kGateFightButton, enter), kEnterAt);
}

// Must run after GetIn, which makes the labels, the participants' node and the buttons used here.
// The answer is read first because all the drawing below takes its values from _infodata.
void cheDimenBattleBeginView::updateInfo(const Answer& answer) {
    _infodata.read(answer.json());
    // The card is built anew on a fresh node each time, so the old one has to go first or the two
    // would lie on top of each other. On the first call there is none yet.
    if (bossCard_) bossCard_->removeFromParent();
    bossCard_ = add(make<Node>());
    addGateBossCard(*bossCard_, _infodata, kBossAt);
    showFigures();
    participants_->removeAllChildren();
    addParticipants(*participants_);
    // Every state other than exploring shows the fight button.
    const bool exploring = _infodata.gate_state == GATE_STATE_EXPLORING;
    exploreItem_->setVisible(exploring);
    fightItem_->setVisible(!exploring);
}

void cheDimenBattleBeginView::showFigures() {
    nameLabel_->setString(_infodata.gate_name);
    healthLabel_->setString(healthText());
    difficultyLabel_->setString(gateDifficulty(_infodata.difficulty).word);
    const std::array<int, 5> figures = ownFigures();
    for (std::size_t i = 0; i < figures.size(); ++i) figureLabels_[i]->setText(std::to_string(figures[i]));
}

void cheDimenBattleBeginView::refresh() {
    DataRobot::shareDataRobot().getDimenState(_infodata.gate_id,
                                              {this, &cheDimenBattleBeginView::getDimenStateFin});
}

void cheDimenBattleBeginView::getDimenStateFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    updateInfo(answer);
}

// Asks anew instead of trusting _infodata, which may be old by the time the button is pressed.
void cheDimenBattleBeginView::letsfight() {
    DataRobot::shareDataRobot().getDimenState(_infodata.gate_id,
                                              {this, &cheDimenBattleBeginView::letsfightfin});
}

void cheDimenBattleBeginView::letsfightfin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    // An answer that comes once another screen has taken this one's place opens nothing: the exploration
    // would enter the gate unseen and stay in gate mode, and the board would switch off that screen's system
    // button.
    if (!running()) return;
    const int gateId = answer["gate_id"].integer();
    switch (answer["gate_state"].integer()) {
        case GATE_STATE_EXPLORING: replaceWith(SearchView::createInGate(gateId)); break;
        case GATE_STATE_BOSS: fightBoss(gateId); break;
        // In any other state there is nothing to enter, and the player stays on this screen.
        default: break;
    }
}

void cheDimenBattleBeginView::fightBoss(int gateId) {
    // Goes by the cost last shown, because letsfightfin does not read its answer into _infodata.
    // If the check fails, this screen stays.
    if (!hasWarWill(_infodata.fight_expend)) return;
    // This battle has no title of its own, and must not show the one of an earlier fight.
    gameData.battleTitle.clear();
    // The gate's id goes in as the boss id, while the other ids are those that gameData holds at
    // the moment. The fight type and the battle kind mark the battle as a gate's.
    replaceWith(SureFormationView::create({.dupMainId = gameData.dup_main_id,
                                           .dupId = gameData.dup_id,
                                           .eventId = gameData.event_id,
                                           .bossId = gateId,
                                           .fightType = FIGHT_TYPE_GATE,
                                           .battleKind = BATTLE_KIND_GATE}));
    setUpMenuEnabled(false);
}

}  // namespace vaskor
