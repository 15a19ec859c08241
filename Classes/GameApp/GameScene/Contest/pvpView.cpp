/*
 * Runs the arena, from the list of opponents to the formation board. GetIn builds the standing
 * panel and an empty paged list and requests the opponents; getPvpListFinish fills in the rank and
 * fight value, keeps the records in `opponents` and binds the list, which makes its rows from
 * them. A row's tag is the opponent's player id. Its tap goes to selectPlayer, which opens the
 * board or, with no challenge left, offers to buy one; after the purchase useingotpvpfin calls
 * selectPlayer again with the remembered row. The number of challenges lives in gameData and is
 * shared by all these steps.
 */
#include "pvpView.h"

#include <fmt/core.h>

#include "DataRobot.h"
#include "EntryChecks.h"
#include "GCHeroPvpItem.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PVPAwardView.h"
#include "PagedListView.h"
#include "Payload.h"
#include "RankedRow.h"
#include "Sheets.h"
#include "SureFormationView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kStandingAt{320, 700};
constexpr Rect kListWindow{54, 130, 538, 500};
constexpr Rect kRowClip{54, 130, 538, 570};
constexpr Color kNoticeColor{130, 230, 255};

// On the panel of the player's standing.
constexpr Point kChallengesAt{191.5, 73.5};
constexpr Point kExploitAt{176.5, 33.5};
constexpr Point kOwnRankAt{385.5, 73.5};
constexpr Point kOwnFightValueAt{385.5, 33.5};
constexpr Point kOwnTitleAt{520, 60};

// In a row.
constexpr Point kRankAt{249.5, 43};
constexpr Point kFightValueAt{450.5, 43};
constexpr Point kTitleAt{440, 96};
constexpr Point kRevengeAt{68, 115};

constexpr int INGOT_USE_ARENA_CHALLENGE = 11;

Ref<Node> rowContent(const PvpPlayerData& opponent) {
    auto content = rankedRowContent(opponent.player_nickname, opponent.filesign, opponent.player_level,
                                    opponent.ranking);
    content->add(bitmapLabel(std::to_string(opponent.ranking)), kRankAt);
    content->add(bitmapLabel(std::to_string(opponent.pvp_fight_val)), kFightValueAt);
    loadSheet("res.fight");
    content->add(picture(fmt::format("擂台-{}.png", opponent.pvp_fight_title)), kTitleAt);
    // Opponents marked as enemies get a badge whose five frames loop for as long as the row
    // exists. It starts from the first frame's picture.
    if (opponent.enemy) {
        const auto badge = content->add(picture("复仇图标1.png"), kRevengeAt, 4);
        badge->run(act::forever(act::animate(numberedFrames("复仇图标", 1, 5), 0.1f)));
    }
    return content;
}

}  // namespace

Ref<pvpView> pvpView::create() {
    return makeScreen<pvpView>(VIEW_ARENA);
}

bool pvpView::GetIn() {
    GameKit::playInPk();
    createInfo("擂台title.png", backTo(VIEW_MAIN), navButton("擂台奖励按钮", {this, &pvpView::goAwardView}));
    setbelowMenuVisible(true);
    // The handler of this request writes to the labels and the list made in the next two lines, so
    // it relies on the answer arriving after they exist.
    requestList();
    addStanding();
    opponentList = addPagedList(*this, kListWindow.origin);
    return true;
}

void pvpView::onEnter() {
    GlobalView::onEnter();
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
}

// Challenges and exploit are known from gameData and shown at once. The rank and the fight value
// come with the list, so their labels start as "?" and "0" and are kept as members for
// getPvpListFinish. If no title belongs to the player's exploit, the panel goes without one.
void pvpView::addStanding() {
    const PlayerData& player = gameData.playerData;
    loadSheet("res.main");
    const auto panel = add(picture("擂台个人信息.png"), kStandingAt, 2);
    challengesLabel = panel->add(label(std::to_string(player.pvp_times), 24), kChallengesAt);
    panel->add(label(std::to_string(player.exploit), 24), kExploitAt);
    rankLabel = panel->add(label("?", 24), kOwnRankAt);
    fightValLabel = panel->add(label("0", 24), kOwnFightValueAt);
    if (const auto title = gameData.sysData.pvpTitleFor(player.exploit)) {
        loadSheet("res.fight");
        panel->add(picture(title->name + ".png"), kOwnTitleAt);
    }
}

// Rows and header buttons are switched along with the visibility, so that a sleeping arena does
// not depend on being hidden to ignore taps. It uses opponentList, so it may be called only after
// GetIn has made the list.
void pvpView::setAwake(bool awake) {
    opponentList->setRowsTouch(awake);
    leftButton->setEnabled(awake);
    rightButton->setEnabled(awake);
    setVisible(awake);
}

// The rewards are laid over the arena instead of replacing it, so the loaded opponents are still
// there when openViewEnabled wakes it.
void pvpView::goAwardView() {
    closeViewEnabled();
    viewLayer.add(PVPAwardView::create());
}

void pvpView::requestList() {
    DataRobot::shareDataRobot().pvpList({this, &pvpView::getPvpListFinish});
}

void pvpView::getPvpListFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // This reply code counts as a message to the player, not as a failure. It is tested first so
    // that it reaches neither the resender nor showRefusal, and its text stands in the middle of
    // the screen in place of a list.
    if (!answer.ok() && answer.code() == REPLY_CODE_ARENA_NOTICE) {
        add(outlinedLabel(answer.msg(), 32, kNoticeColor), kScreenCentre);
        return;
    }
    // While the resender deals with the answer nothing else may use it; requestList is handed over
    // as the way to ask again.
    if (resender_.handled(answer, {this, &pvpView::requestList})) return;
    if (!answer.ok()) return showRefusal(answer);

    PlayerData& player = gameData.playerData;
    player.pvp_sort = answer["player_data"]["ranking"].integer();
    player.pvp_val = answer["player_data"]["fight_val"].integer();
    rankLabel->setText(std::to_string(player.pvp_sort));
    fightValLabel->setText(std::to_string(player.pvp_val));

    opponents = readRecords<PvpPlayerData>(answer["pvp_data"]);
    // With no opponents the list is never bound, but the player's own rank and fight value are
    // already up to date.
    if (opponents.empty()) return;
    opponentList->setDesc();
    opponentList->BindSelector(kListWindow.size, opponents.size(),
                               {this, &pvpView::pullScrollViewDataForpvp});
}

void pvpView::pullScrollViewDataForpvp(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, opponents.size())) {
        const PvpPlayerData& opponent = *opponents[index];
        const auto row =
            GCHeroPvpItem::create(opponent.five_e, opponent.ranking == 1, {this, &pvpView::selectPlayer});
        // selectPlayer passes this tag on as the battle's event id, so it has to be the player id
        // and not the index in the list.
        row->setTag(opponent.player_id);
        row->setListRect(kRowClip);
        list.addRow(row, rowContent(opponent));
    }
}

// With pvp_times at 0 the tap only opens the question and returns. Once a purchase has raised it
// to 1, the same call passes this test and goes on to the entry check and the board.
void pvpView::selectPlayer(Node& row) {
    if (gameData.playerData.pvp_times <= 0) {
        // Held weakly, because the row can be destroyed while the question or the purchase is
        // pending; useingotpvpfin then finds nothing to lock and stops.
        selectedRow = row.ref();
        const auto question =
            fmt::format("你今天的免费挑战次数已用完,消耗{}元宝马上挑战?", gameData.sysData.pvp_in_need_ingot);
        return MessageBox::AskMsg("提示", question, {this, &pvpView::useingotpvp});
    }
    if (!mayEnter(*this, VIEW_ARENA)) return;
    const auto board = SureFormationView::create({.dupMainId = gameData.dup_main_id,
                                                  .dupId = gameData.dup_id,
                                                  .eventId = row.tag(),
                                                  .fightType = FIGHT_TYPE_ARENA,
                                                  .battleKind = BATTLE_KIND_ARENA});
    if (board) gameData.battleTitle = "玩家对战";
    replaceWith(board);
}

void pvpView::useingotpvp() {
    // Takes the question off the screen before the request goes out, so it cannot be confirmed a
    // second time.
    msglayer.removeAllChildren();
    DataRobot::shareDataRobot().Useingotpvp(INGOT_USE_ARENA_CHALLENGE, {this, &pvpView::useingotpvpfin});
}

void pvpView::useingotpvpfin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (!answer.ok()) return showRefusal(answer);
    // This has to come before the label and selectPlayer, as both read pvp_times from gameData.
    // With the old value of 0 the player would be asked to buy again.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // The bought challenge counts as a free one, and the arena stays when a check then stops it.
    challengesLabel->setText(std::to_string(gameData.playerData.pvp_times));
    // Once another screen has taken the arena's place, its dialogs and its board have no place to go.
    if (const auto row = selectedRow.lock(); row && running()) selectPlayer(*row);
}

}  // namespace vaskor
