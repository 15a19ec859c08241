// The world boss, whom all players of a server fight together, each in battles of their own. The screen shows
// the countdown to the opening, the live fight, or the final ranking, as the server says.
#pragma once

#include "CHEView.h"
#include "GLJson.h"

namespace vaskor {

class BossHitReplay;

constexpr int BOSS_OPEN_LEVEL = 30;

// The "over" of the state answer.
enum BossState : int { BOSS_STATE_COUNTDOWN = -1, BOSS_STATE_LIVE, BOSS_STATE_RANKING };

class RiskPKBOSS : public CHEView {
public:
    // A player below BOSS_OPEN_LEVEL gets a toast, and the contest hub in this screen's place.
    static Ref<CHEView> create();

    bool GetIn() override;
    void onExit() override;

private:
    // The state
    void CheckBoss();
    void CheckBossFin(const Answer& answer);
    void ShowBoss(JsonView boss);
    void showShaded(JsonView boss, std::uint8_t alpha);
    void showCountdown(const Answer& answer);
    void schfunc();
    void showLive(const Answer& answer);
    void ShowBlood();

    // The live panel
    void ShowBossMenu(const Answer& answer);
    void addButtons();
    void showCooldown();
    void FightCountSch();
    void showAutoFight();
    void AutoFightselect();

    // Attacking
    void ToFight();
    void ConfirmBattleFin(const Answer& answer);
    void toReaFight();
    void toReaFightFin(const Answer& answer);

    std::string bossPictureName;
    Ref<Node> bossPicture;
    Ref<Node> panelNode;  // all that depends on the state
    Ref<BossHitReplay> hitLayer;

    Ref<Label> countdownLabel;
    int countdownSecs = 0;

    Ref<MenuItem> autoFightOffButton;
    Ref<MenuItem> autoFightOnButton;
    Ref<MenuItem> fightButton;
    Ref<MenuItem> reviveButton;
    Ref<Node> cooldownBox;
    Ref<Label> cooldownLabel;
    int cooldownSecs = 0;
};

}  // namespace vaskor
