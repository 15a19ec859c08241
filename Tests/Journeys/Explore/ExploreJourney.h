// The fixture of the exploration's journeys: the veteran on the road, with the events that a test has queued.
#pragma once

#include "GLUserData.h"
#include "GameData.h"
#include "Journey.h"
#include "Server/Road.h"

namespace vaskor {

class ExploreJourney : public Journey {
protected:
    static constexpr const char* kEnter = "10018";
    static constexpr const char* kStep = "10019";
    static constexpr const char* kDodge = "10038";
    static constexpr const char* kReady = "探险按钮文字";
    static constexpr const char* kBusy = "探险中文字";

    /// The veteran has cleared this stage: twelve steps of 2 stamina, 100 coins and 18 experience.
    void enterStage(const std::vector<sandbox::ExplorationEvent>& events = {}, int stage = 2201) {
        editAccount(
            [&](sandbox::Account& account) { account.exploration = {.stage = stage, .queued = events}; });
        loginAs();
        press("探险按钮1");
        expect("完成度: 0 %");
    }

    void takeStep() { press(kReady); }
    void awaitStepEnd() { expect(kReady); }

    /// From the formation board to whatever follows the battle's result.
    void fight() {
        fightToResult();
        tap(320, 480);
        waitUntil([&] { return !view(VIEW_BATTLE); });
    }

    static int stamina() { return gameData.playerData.phy_strength; }

    void expectClientToMatchServer() {
        const sandbox::Account held = account();
        EXPECT_EQ(stamina(), held.stamina.value);
        EXPECT_EQ(gameData.playerData.coin, held.coin);
        EXPECT_EQ(gameData.playerData.exp, held.exp);
        EXPECT_EQ(gameData.heroList.size(), held.heroes.size());
        EXPECT_EQ(gameData.equipList.size(), held.equipment.size());
        for (const sandbox::Stack& stack : held.fragments) {
            const auto chip = findById(gameData.chipList, stack.id);
            EXPECT_EQ(chip ? chip->count : 0, stack.count);
        }
    }
};

}  // namespace vaskor
