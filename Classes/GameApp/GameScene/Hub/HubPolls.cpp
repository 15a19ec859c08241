/*
 * Sends the hub's background requests and carries the answers into the game data. The badge answer
 * sets flags that other code reads when it next updates; the other two answers bring player data,
 * which goes through MainFrameScene::updatePlayerData. Each request names the hub as its node.
 */
#include "HubPolls.h"

#include "DataRobot.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "Payload.h"

namespace vaskor {
namespace {

constexpr float kBadgePollSeconds = 30;

// Pairs a key of the answer with the member it sets, so that a new badge needs one more line in
// the table and no new code.
struct BadgeFlag {
    const char* key;
    bool GameData::*flag;
};

constexpr BadgeFlag kBadgeFlags[] = {
    {"new_friend", &GameData::new_friend},
    {"new_chat", &GameData::new_chat},
    {"new_phy", &GameData::new_phy},
    {"new_stone", &GameData::new_stone},
    {"new_boss", &GameData::new_boss},
    {"new_ddr", &GameData::new_ddr},
    {"new_first_login", &GameData::new_first_login},
};

void loadNotiFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // A good answer need not have a "state"; a failed or refused one keeps the badges until the next poll.
    if (answer.has("state") && !answer.ok()) return;
    // The task list is rebuilt only when the server reports new tasks. The flags, in contrast, are
    // all overwritten, so a badge also goes out when its key is no longer set.
    if (answer["new_task"].flag()) gameData.createTaskList(answer["task_data"]);
    for (const BadgeFlag& badge : kBadgeFlags) gameData.*badge.flag = answer[badge.key].flag();
}

// The new values are shown at once. A refusal is logged and otherwise ignored, since the player
// did not ask for anything.
void NoticeCommitFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (answer.ok()) MainFrameScene::updatePlayerData(answer["player_data"], true);
}

}  // namespace

void HubPolls::startBadgePoll() {
    hub_.schedule("badge poll", kBadgePollSeconds, [this] { loadNotiTimer(); });
    // Asks at once, so that the badges need not wait for the first 30 seconds to pass.
    loadNotiTimer();
}

void HubPolls::loadNotiTimer() {
    DataRobot::shareDataRobot().loadNoti({&hub_, &loadNotiFinish});
}

void HubPolls::NoticeCommit() {
    DataRobot::shareDataRobot().NoticeCommit({&hub_, &NoticeCommitFin});
}

void HubPolls::comeback() {
    DataRobot::shareDataRobot().comeback(
        {&hub_, [this](const Answer& answer) { updateWithComebackFinish(answer); }});
}

void HubPolls::updateWithComebackFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // When the resender takes the answer over, nothing below runs, and comeback() is there to ask
    // again.
    if (comebackResender_.handled(answer, {&hub_, [this] { comeback(); }})) return;
    if (answer.ok()) {
        // No refresh here, because the call at the end does it for every outcome that gets this
        // far.
        MainFrameScene::updatePlayerData(answer["player_data"], false);
    } else {
        GlobalView::showRefusal(answer);
    }
    // Also without new values, or the suspended stamina countdown would never go on.
    MainFrameScene::updatePlayerData();
}

}  // namespace vaskor
