#include "StageBattle.h"

#include "DataRobot.h"
#include "GameData.h"
#include "HubLayers.h"

namespace driver {

using namespace vaskor;

void enterThreeWaveStage(Driver& driver, Ref<FightingFriend> ally, Caller caller) {
    gameData.fbMainId = kThreeWaveArea;
    gameData.battleTitle = "三连战";
    gameData.updatePlayerFightForm();

    const Ref<Node> screen = viewLayer.get()->children().back();
    const auto handOver = [&screen = *screen, ally](const Answer& answer) {
        if (!answer.ok()) return;
        const BattleValues values{
            .dupMainId = kThreeWaveArea, .dupId = kThreeWaveStage, .battleKind = BATTLE_KIND_DUNGEON};
        BattleScene::takeOver(screen, answer, values, ally);
    };
    const StageFight fight{.dup_main_id = kThreeWaveArea,
                           .dup_id = kThreeWaveStage,
                           .help_fight_player_id = ally ? ally->player_id : -1,
                           .allyHeroId = ally ? ally->id : -1};
    DataRobot::shareDataRobot().getFightList(fight, gameData.playerData.fightFormList, {screen, handOver});
    driver.waitUntil([&] { return driver.view(VIEW_BATTLE) != nullptr; }, Driver::kPatience, caller);
}

}  // namespace driver
