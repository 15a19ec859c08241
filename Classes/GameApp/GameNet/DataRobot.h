// The one client of the account and game servers, with a method per request:
//
//     DataRobot::shareDataRobot().setLeader(hero->id, {this, &View::setLeaderFinish});
//
// Each call sends at once; the client never queues or repeats a request (see Resender). The reply's target
// carries the wait layer and is kept alive until the answer has been delivered, even when it has left the
// scene by then. A failed transfer is delivered as NETWORK_FAILURE_REPLY. An expired session is not delivered
// at all: the game starts over.
#pragma once

#include "Answer.h"
#include "Common.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {
struct Response;
}

namespace vaskor {

struct HeroForm;

using Reply = Callback<const Answer&>;

// The waves of a battle are numbered from here on.
constexpr int AREA_FIRST_WAVE = 101;

// One wave of a battlefield, activity or exploration stage.
struct StageFight {
    int dup_main_id = 0;
    int dup_id = 0;
    int event_id = 0;
    int boss_id = 0;
    int fight_type = 0;
    int area = AREA_FIRST_WAVE;
    int help_fight_player_id = 0;
    int allyHeroId = 0;
};

// An arena, world boss, dimension gate, exploration player or friend duel battle, which has a single wave.
struct ContestFight {
    int dup_id = 0;
    int event_id = 0;
    int boss_id = 0;
    int fight_type = 0;
    int fight_player_id = 0;
};

// Ids in the form that commands take them: "3,17,4". Lists for cardUpgrade and setMember begin with -1.
std::string idList(const std::vector<int>& ids);

class DataRobot : public Node {
public:
    using Board = std::vector<Ref<HeroForm>>;

    static DataRobot& shareDataRobot();

    /// True from the tip that an expired login ends the session until the start-up scene takes over.
    bool leavingForLogin() const { return scheduled("gotoLoginScene"); }

    // Accounts
    void kp27_net(const Json::Value& login, const Reply& reply);
    void user_login(const std::string& account, const std::string& pwd, const Reply& reply);  // no wait layer
    void user_reg(const std::string& imei, const std::string& account, const std::string& pwd,
                  const Reply& reply);
    void oneKeyReg(const std::string& imei, const Reply& reply);
    void game_in(const std::string& account, const std::string& pwd, const Reply& reply);
    void regInit(const std::string& account, const std::string& pwd, int heroId, const std::string& nickname,
                 const Reply& reply);
    void ReRegUser(const std::string& account, const std::string& pwd, const std::string& repwd,
                   const Reply& reply);

    // Hub and tasks
    void timeForAddPhy(const Reply& reply);  // no wait layer
    void addWarpath(const Reply& reply);     // no wait layer
    void loadNoti(const Reply& reply);       // no wait layer
    void comeback(const Reply& reply);
    void NoticeCommit(const Reply& reply);
    void recevieTask(int taskId, const Reply& reply);
    void recevieTaskOnce(const Reply& reply);
    void overNewPlayer(const Reply& reply);

    // Battles
    void getFightFriend(int dupMainId, int dupId, bool isRefresh, const Reply& reply);
    void getFightList(const StageFight& fight, const Board& board, const Reply& reply);
    void getPVPFightList(const ContestFight& fight, const Board& board, const Reply& reply);
    void getFightEnd(int dupMainId, int dupId, int eventId, const Reply& reply);
    void reliveCard(int revivesBought, const Reply& reply);

    // Exploration
    void BeginSreach(int dupMainId, int dupId, const Reply& reply);
    void SearchNext(int dupId, int step, const Reply& reply);  // no wait layer
    void QTEResult(int dupId, int eventId, bool result, const Reply& reply);

    // Contests and dimension gates
    void pvpList(const Reply& reply);
    // Pays ingots for one more fight: type 11 in the arena, 12 against the world boss.
    void Useingotpvp(int type, const Reply& reply);
    void CheckBoss(int bossId, const Reply& reply);
    void getDimenGateList(const Reply& reply);
    void getNewDimenGateList(const Reply& reply);
    void CreateNewDimenGate(int gateId, bool forAll, const std::string& friendIds, const Reply& reply);
    void getDimenState(int gateId, const Reply& reply);
    void SearchDimenNext(int gateId, const Reply& reply);              // no wait layer
    void getDimenTalk(int gateId, int lastRowId, const Reply& reply);  // no wait layer

    // Heroes and team
    void sellCard(const std::string& heroIds, const Reply& reply);
    void cardUpgrade(int heroId, const std::string& eatenHeroIds, const Reply& reply);
    void getEvolution(int heroId, const Reply& reply);
    void doEvolution(int heroId, int evoId, const Reply& reply);
    void getLeaderSkill(const std::string& uncommon, const Reply& reply);
    void setLeaderSkill(int heroId, int skillId, int skillLevel, const Reply& reply);
    void setLeader(int heroId, const Reply& reply);
    void setMember(const std::string& heroIds, const Reply& reply);
    void troopsUpgrade(int troopsId, const Reply& reply);
    void troopsUse(int troopsId, const Reply& reply);

    // Equipment, items and fragments
    void useEquip(int heroId, int equipId, const Reply& reply);
    void unloadEquip(int heroId, int slot, const Reply& reply);
    void UpgradeEquip(int equipId, bool useIngot, const Reply& reply);
    void QuickUpgradeEquip(int equipId, const Reply& reply);
    void sellEquip(const std::string& equipIds, const Reply& reply);
    // Takes the id of the owned record, not that of the item catalogue.
    void usestoregood(int ownedItemId, const Reply& reply);
    // Takes the id of the owned stack of fragments.
    void mixChip(int stackId, int powerNum, const Reply& reply);
    void compose_chip(const Reply& reply);
    void compose_chip_select(int chip1, int chip2, int chip3, int chip4, int wantedChipId,
                             const Reply& reply);

    // Friends, chat and formation stones
    void friendlist(const Reply& reply);
    void addfriendlist(const Reply& reply);
    void formfriendlist(const Reply& reply);
    void findPlayer(int shownNumber, const Reply& reply);
    void AddFriend(int friendId, const Reply& reply);
    void agreeFriend(int friendId, const Reply& reply);
    void rejectFriend(int friendId, const Reply& reply);
    void delFriend(int friendId, const Reply& reply);
    void getFriendPhy(int friendId, const Reply& reply);   // receives stamina
    void giveFriendPhy(int friendId, const Reply& reply);  // gives stamina
    void GetMessage(int channel, const Reply& reply);
    void SendMessage(int receiverId, const std::string& msg, int msgType, int channel, const Reply& reply);
    void SetNeedStone(int stone1, int stone2, int stone3, const Reply& reply);
    void GiveStone(const std::string& receiverIds, int stone, const Reply& reply);
    void RecStone(const Reply& reply);

    // Shop and payment
    void buygood(int goodId, const Reply& reply);
    void usegoodquick(int goodId, const Reply& reply);
    void MoneyGetCard(int times, int goodId, const Reply& reply);
    void FanPointGetCard(int times, int goodId, const Reply& reply);
    void CreatePayOrder(const std::string& orderId, int paymentId, const std::string& payWay,
                        const std::string& cardNo, const std::string& cardPwd, const Reply& reply);
    void CheckPayOrder(const Reply& reply);

    // Events
    void getActiveList(int type, const Reply& reply);
    void ResPectwar(const Reply& reply);
    void ResPectphy(const Reply& reply);
    void Lottery(const Reply& reply);
    void reward_activities_gift(const Reply& reply);
    void reward_activities_gift_cdkey(const std::string& code, const Reply& reply);
    void RefreshTurnTable(const Reply& reply);    // reads the wheel as it stands
    void getTurnTableList(const Reply& reply);    // deals new prizes
    void getTurnTableResult(const Reply& reply);  // spins

    // Sends a command that the caller has built, "cmd" included; the player's id is added.
    void ws_common(Json::Value command, const Reply& reply);

private:
    using Fields = std::initializer_list<std::pair<const char*, Json::Value>>;

    // What covers the target while its request is in flight.
    enum class Wait { None, Silent, Spinner };
    enum class Encoding { Plain, Scrambled };

    // A request in flight.
    struct dataRobotStruct {
        Ref<Node> target;
        Reply reply;
        Wait wait;
    };

    static Json::Value object(Fields fields);

    void command(const char* cmd, Fields fields, const Reply& reply, Wait wait = Wait::Spinner);
    void sendData(Json::Value command, const Reply& reply, Wait wait);
    void httpPost(const std::string& address, const Json::Value& request, Encoding encoding,
                  const Reply& reply, Wait wait);
    void httpRequestFinish(const dataRobotStruct& record, const http::Response& response);
    bool onCheckIfCallback(Node* target, const Answer& answer);

    void showTip(Node* target, const std::string& text);
    void showMsgFinish();
    void gotoLoginScene();

    WeakRef<Node> tipBox_;
};

}  // namespace vaskor
