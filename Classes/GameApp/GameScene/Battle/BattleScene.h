// The layer on which a battle is replayed. The server has computed the fight; this layer plays its script
// wave by wave, asks for the further waves and for the result, and hands the result to the hub.
//
//     void View::ConfirmBattleFin(const Answer& reply) {
//         const Answer answer = BattleScene::checkedFight(reply);
//         if (!answer.ok()) return showRefusal(answer);
//         BattleScene::takeOver(*this, answer, {.bossId = id, .fightType = ..., .battleKind = ...});
//     }
#pragma once

#include <memory>

#include "FightScript.h"
#include "GlobalView.h"
#include "Resender.h"

namespace vaskor {

struct FightingFriend;

/// What a battle was asked for with. Its later requests repeat these values.
struct BattleValues {
    int dupMainId = 0;
    int dupId = 0;
    int eventId = 0;
    int bossId = 0;
    int fightType = 0;   ///< a FightType
    int battleKind = 0;  ///< a BattleKind
};

class BattleScene : public GlobalView {
public:
    /// The whole hand-over after a successful fight request: merges the answer's "player_data", puts a new
    /// battle into the hub's content layer and removes `caller` from it. The battle hides the bottom bar.
    static Ref<BattleScene> takeOver(Node& caller, const Answer& fight, const BattleValues& values,
                                     Ref<FightingFriend> ally = nullptr);

    /// The fight answer itself, or a failure when it is a success whose wave does not say how it ends: the
    /// server would refuse the result of such a battle for ever.
    static Answer checkedFight(const Answer& fight);

    /// The battle's time unit in seconds. Every timing reads it when it starts.
    static float getDur1();

    BattleScene();
    ~BattleScene() override;

    // The steps of the hand-over, all of which come before the battle is added to the content layer.

    static Ref<BattleScene> create();
    bool GetIn() override;
    void setdup(const BattleValues& values) { values_ = values; }
    /// Takes the script of a wave from a fight answer and preloads its effects.
    void SetActJson(JsonView fight);
    void SetSeleFan(Ref<FightingFriend> ally) { seleFan = std::move(ally); }

    void onEnter() override;
    void onExit() override;

    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

    // No fight uses these three.

    /// Fades the card frame of that name in at the enemy's place of that number, 0 to 5. Null without a name.
    Ref<Node> AddEnemy(const std::string& name, int slot, bool big);
    /// Shows a plain defeat board and soon leaves the battle.
    void ShowCountViewLose();
    void MsgDialog(const std::string& text);

private:
    struct Parts;

    // A wave
    void beginWave(float walkUnits);
    // Titles the wave and starts the heroes' walk.
    void walkIn();
    void HeroMoveDone();
    void startReplay();
    void endWave();

    // Between two waves
    void pauseBetweenWaves();
    /// `afterPause`: as at the end of a wave, not at once.
    void showNextButton(bool afterPause);
    /// Whether a swap or a revive would still reach the next wave's request.
    bool mayRearrange() const { return betweenWaves && nextRequestAllowed; }
    void NextRound();
    void NextBattle();
    void NextBattleFin(const Answer& answer);

    // The end
    void ShowFightEnd();
    void getFightEnd();
    void getFightEndFin(const Answer& answer);
    void storeUnseen(const Answer& answer);
    void ShowCountView();
    void ChangeCanQuitBattle() { canQuit = true; }
    void returnButtonSel();
    /// Shows a refusal that stands, then leaves the battle without a result.
    void leaveUnsettled(const Answer& refusal);

    BattleValues values_;
    Ref<FightingFriend> seleFan;
    FightScript script_;
    Json::Value result_;
    /// What is on the screen; made on entering the scene.
    std::unique_ptr<Parts> parts_;
    Ref<Node> nextButton;
    Ref<Node> endBanner_;
    Resender waveResender_;
    Resender resultResender_;

    int waveArea;
    bool betweenWaves = false;
    bool nextRequestAllowed = false;
    bool battleOver = false;
    bool resultShown = false;
    bool canQuit = false;
    bool touchMoved = false;
    /// Where the last card was picked up.
    Point touchStart;
};

}  // namespace vaskor
