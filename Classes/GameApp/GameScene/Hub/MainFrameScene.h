// The hub: the one layer that stays on screen from the login on. It draws the header and the bottom bar,
// holds the current screen in its content layer (see HubLayers.h), and offers what all screens share: the
// player-data merge, the common dialogs and the way back from a battle.
//
// The static operations are safe while no hub runs, and can be given to a button as they are:
//
//     MessageBox::AskMsg("", "元宝不足", {}, &MainFrameScene::Nogolt, {}, "充值");
#pragma once

#include <string>

#include "GLJson.h"
#include "GlobalView.h"
#include "HubLayers.h"

namespace vaskor {

class Answer;
class BottomBar;
class HubHeader;
class HubPolls;
class PaymentPoll;
class Regeneration;
struct FightingFriend;

// The tab chosen last. A tap on it only rebuilds a missing screen; a value that is no tab lets every tab
// switch.
inline int MainIndex = 0;

// The running battle, which sets and resets this itself. The out-of-coins dialog stands on it.
inline LayerRef preViewForBattle;

enum BagKind : int { BAG_KIND_HEROES, BAG_KIND_EQUIPMENT };

enum RevealKind : int { REVEAL_CARD = 5, REVEAL_EQUIPMENT, REVEAL_ARMOUR, REVEAL_MOUNT, REVEAL_BOOK };

class MainFrameScene : public GlobalView {
public:
    // ---- The frame (MainFrameScene.cpp) ----

    // A scene with a new hub for the player in `gameData`.
    static Ref<Scene> scene();
    // Null while no hub runs.
    static Ref<MainFrameScene> getMainFrameScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Makes `view` the only screen of the content layer. Null leaves the content as it is.
    static void setContentVIew(const Ref<Node>& view);
    static void removeChildren(Node& child);
    // The handler of the tabs and the system button: opens the screen of the sender's tag.
    static void Selector(Node& sender);

    // The header as the button that opens the profile; the home map switches it.
    static void setProfileButtonEnabled(bool enabled);
    // The blinking badge of the social tab, until the notice line's next turn decides anew.
    static void setNewIconVisible(bool visible);

    // Merges an answer's "player_data" into the player record, raises the level-up screen when the level has
    // changed and, with `refresh`, updates the header. A null block does nothing.
    static void updatePlayerData(JsonView playerData, bool refresh);
    // Shows the player record in the header and the gauges, and restarts the regeneration countdowns.
    static void updatePlayerData();
    // Raises the level-up screen.
    static void isupgrade();
    // Opens the profile panel.
    static void showPlayerData();

    // Starts the stamina countdown, unless it runs already.
    static void playerPhyTimer();
    // Asks the server for the war will now, without waiting for its countdown.
    static void updateWarWill();

    // The game has come back to the foreground: asks for the player's current values.
    static void updateWithComeback();
    // A payment page has returned: shows the recharge screen and asks the server about the order.
    static void alipayReturnBack();

    // Whether the entrance of the level-up screen or the reward reveal has ended, so that a tap may close it.
    static inline bool upgradeShowFin = false;

    // ---- The way back from a battle (BattleReturn.cpp) ----

    // Opens what follows a battle of that BattleKind. The battle has removed itself; `result` and `ally` may
    // be null.
    static void BattleReturn(Json::Value result, int kind, Ref<FightingFriend> ally);
    // After an exploration fight: the stage-complete panel if it beat the stage's boss, else the exploration.
    static void searchLayer();
    // The stage-complete panel, or the area's stages when `EndJson` names no next stage.
    static void CheckisFinish(JsonView result);
    static void fbLayer() { tofb(); }
    static void atilayer() { toact(); }

    // The result and the ally of the last battle.
    static inline Json::Value EndJson;
    static inline Ref<FightingFriend> battleffan;

    // ---- Navigation (Navigation.cpp) ----

    // The exploration in progress, or the area list when there is none.
    static void tosearch();
    // The stages of the battlefield area `fbMainId`.
    static void tofb();
    // The stages of the activity `activityId`.
    static void toact();
    static void topvp();
    static void toboss();
    // The dimension gates.
    static void toCheGame();
    // The shop hub.
    static void storelayer();
    // The item shop, if the content layer holds more than one screen.
    static void tostoreview();
    // The recharge screen; its back button leads to that view, or to the shop hub for 0.
    static void getStorCredit(int returnViewId);
    // "充值" of the not-enough-ingots questions: closes the dialogs, then getStorCredit(preViewIDForMoney).
    static void Nogolt();
    // The offers of the bag-full dialog: feeding, the hero sale and the equipment sale.
    static void toheroview();
    static void toherosellview();
    static void toEquipSellview();
    // The member choice.
    static void toselectheroview();
    // A new home map with the tutorial's next prompt.
    static void toMainViewForBegunnersGuide();
    // Takes over the activities of an activity-list answer.
    static void getactlistfin(const Answer& answer);

    // ---- The add-ally dialog ----

    // Shows the dialog over a new home map; `kind` is the BattleKind. Without an ally it goes on at once.
    static void addFightFriend(Ref<FightingFriend> ally, int kind);
    // Sends a friend request to the player whose id is the sender's tag.
    static void AddFriend(Node& sender);
    static void AddFriendFin(const Answer& answer);
    // Closes the dialog and goes on by the BattleKind that is the sender's user data, an int.
    static void AddFriendEnd(Node& sender);

    // ---- Refills ----

    // The dialogs for too little stamina, too few coins and too little war will.
    static void nonephy();
    static void nonecoin();
    static void nonefightval();
    static void shownophy() { nonephy(); }
    // Uses the item whose record id is the button's user data, an int.
    static void UsePhyItem(Node& button);
    // Closes the dialogs, then buys and uses the good whose id is the button's user data, an int.
    static void BuyPhyItem(Node& button);
    static void CancelPhyItem();
    static void UserItemFin(const Answer& answer);
    static void UserItemQuickFin(const Answer& answer);
    static void BuyPhyItemFin(const Answer& answer);
    static void goStoreForNoCoin();

    // ---- The checks before a battle. One that fails tells the player why. ----

    // Whether the bag of that BagKind has room.
    static bool CheckBag(int kind);
    // Whether the team is within the player's leadership; `sender` is the screen that asks.
    static bool Checkwitchcraft(Node& sender);
    static void AskBuyBag();
    static void AskBuyEquipBag();
    // Closes every dialog of the dialog layer.
    static void clearmsglayer();

    // ---- The reward reveal ----

    // Shows the first of `rewards` as that RevealKind. REVEAL_EQUIPMENT also stores all of them.
    static void mainShowequ(int kind, JsonView rewards);
    static void EquViewFin();
    static void getEquip(int kind, JsonView rewards);
    // Shortens a card's description as `shortStr` does, but writes nothing to the log.
    static std::string mainshortStr(const std::string& text);

private:
    void addLayers();
    void startPolls();
    void greetPlayer();
    void startRegeneration();

    Ref<HubHeader> header_;
    Ref<BottomBar> bottomBar_;
    Ref<HubPolls> polls_;
    Ref<PaymentPoll> payment_;
    Ref<Regeneration> stamina_;
    Ref<Regeneration> warWill_;
};

}  // namespace vaskor
