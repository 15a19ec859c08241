// The exploration screen: the hero walks a stage, or a dimension gate, one step per tap. The server decides
// what each step holds, and the screen stages it.
//
//     Loading -> Idle -> Asking -> Answered -> Event -> Idle      a step; a fight leaves the screen instead
//                        Asking -> Refused -> Idle                the hero still ends his stride
//                        Asking -> Idle                           no answer in time
//     Loading -> the area's stage list                             a stage whose entry is refused to the last
//     try
#pragma once

#include <string>

#include "GlobalView.h"
#include "Resender.h"

namespace vaskor {

class CardSprite;
class ExplorePanel;
class ExploreRoad;
class GLSprite;
class GateChat;
class SureFormationView;
struct BattleValues;

class SearchView : public GlobalView {
public:
    // The stage `dup_id` of the area `dup_main_id`. The screen builds itself when it enters the scene.
    static Ref<SearchView> create();
    // The dimension gate of that id, whose first request goes out at once.
    static Ref<SearchView> createInGate(int gateId);

    void onEnter() override;
    void onExit() override;
    // Also switches the hub's top menu on.
    void GetOut() override;

    // The explore button.
    void beginrun();

    // Both exist once the screen has entered the scene; the tutorial switches them off.
    Ref<GLSprite> returnButton;
    Ref<Menu> heroMenu;

    // ---- Variants that no event uses ----

    // Merges the player data, and closes the step a second later.
    void CheckisUpgrade(JsonView playerData);
    // A stage-complete panel that only closes; the hub has the one with ways on.
    void CheckisFinish(JsonView result);
    void UpgradeViewFin();
    void SearchLoadFin(const Answer& answer);
    // A boss at full size.
    void ShowTeamBoss();
    void GameGetAtt();
    void HeroAttack();

private:
    enum class Phase { Loading, Idle, Asking, Answered, Refused, Event };

    static constexpr Point kHeroAt{155, 540};
    static constexpr float kCardScale = 0.7f;
    static constexpr int kCardZ = 1;

    // ---- The screen and its stage (SearchView.cpp) ----

    void isdimen(bool gate, int gateId);
    void addButtons();
    void addWalkingHero();
    void addTeamIcons();
    void FirstRunSearch();
    void requestStage();
    void LoadBeginFin(const Answer& answer);
    // A stage whose entry is refused to the last try leaves the player on its area's stage list.
    void leaveRefusedStage();
    void enterGate(const Answer& answer);
    void enterStage(const Answer& answer);
    int DupUsePhy() const;
    void UnRunTalk();
    void ChangeHero(Node& item);
    void changeCard();
    void returnSel();
    void NextFin();
    void ShowMsg(const std::string& text);

    // ---- The step (SearchSteps.cpp) ----

    // The answer of the current step.
    static JsonView event();
    void setPhase(Phase phase);
    bool stepBusy() const;
    bool mayStep();
    void chargeStep();
    void refundStep();
    void LoadFin(int stepNumber, const Answer& answer);
    void storeProgress(int stepNumber, const Answer& answer);
    void storeLateAnswer(int stepNumber, const Answer& answer);
    void tellOfRefusal(const Answer& answer);
    void Runing();
    void endWalk();
    void giveUpStep();
    // Every event that stays on the screen ends here.
    void CheckisUpgrade();
    void closeStepAfter(float seconds);
    void StepOver();
    void Cansearch() { setPhase(Phase::Idle); }
    void AutoSearchSelect();
    // Also keeps the choice in the settings.
    void setAutoExplore(bool on);
    void showAutoExplore(bool on);
    void goOnIfAutomatic();

    // ---- Events and opponents (SearchEvents.cpp) ----

    void ShowSch();
    void startMessage();
    void startEncounter();
    void startFind();
    void startMiniGame();
    void startMeeting();
    void startBoss();
    // Gives the seconds that the talk lasts.
    float EnemyTalk();
    void bringInOpponent(JsonView card);
    void challenge(void (SearchView::*fight)());
    void ShowFight() { challenge(&SearchView::toFight); }
    void ShowBoss() { challenge(&SearchView::toBattle); }
    void ShowFan();
    void toFight();
    void toBattle();
    Ref<SureFormationView> leaveForBoard(const BattleValues& values);
    // The recoil of a card that stands at `home`.
    static Action shake(Point home);
    void NormalActtEffect(Point at, bool doubleScale, float delay, int frames);

    // ---- A player on the road (SearchMeeting.cpp) ----

    void MeetPlayer();
    void FightFriend();
    void AddFriend();
    void AddFriendFin(const Answer& answer);
    void cancelAddFriend();
    void RemoveMeetFriend();

    // ---- Finds and the chest game (SearchFinds.cpp) ----

    // Adds what a find of that kind brings, from its "reward" block: cards and equipment that the player does
    // not hold yet, or fragments.
    static void storeFinds(int kind, JsonView reward);
    // The same for the event of a whole step's answer, or of its chest.
    static void storeFindsOf(JsonView answer);
    void revealFind(int kind, JsonView reward);
    Ref<Node> openReveal(float closesAfter);
    void Showequ(int kind, JsonView finds);
    void ShowChip(JsonView chips);
    void equfin();
    void openChestGame();
    void BounsSelect(Node& chest);
    void DelayRemove();

    // ---- The dodge game (SearchDodge.cpp) ----

    void offerDodge();
    void GameHideAtt(Node& button);
    void GameAttBegin(bool dodgeTapped);
    void qte_game1_finish(const Answer& answer);

    Phase phase_ = Phase::Loading;
    // Steps are numbered, so that a late answer can be told from the one that is awaited.
    int stepNumber_ = 0;
    int newestStoredStep_ = 0;
    // Runs and holds whatever a step has put off. The next step empties it.
    Ref<Node> pending_;
    int walkTicks = 0;
    int staminaAfterCharge_ = 0;
    int qteCoin = 0;  // won or lost in this step's dodge game
    bool chestPicked = false;
    bool revealClosable = false;
    bool encounterShown = false;  // silences the idle talk
    bool autoExplore = false;

    bool gateMode = false;
    std::string areaName;
    int stageState = 0;
    int stepCount = 0;  // of the stage, as the server counts them; not shown
    int stepPhy = 0;    // the stamina that a step is charged
    Resender stageResender_;

    Ref<ExploreRoad> road_;
    Ref<ExplorePanel> panel_;
    Ref<GateChat> chat_;  // in a gate only
    Ref<CardSprite> heroCard;
    Ref<Node> encounterCard;
    Ref<GLSprite> autoOnButton;
    Ref<GLSprite> autoOffButton;
    int teamIconCount = 0;
};

}  // namespace vaskor
