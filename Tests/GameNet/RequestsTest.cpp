// What every request puts on the wire, against expectations written by hand.
#include "ClientTest.h"
#include "CommandTable.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "GameData.h"
#include "engine/Codec.h"

#include <fmt/core.h>

#include <regex>

namespace vaskor {
namespace {

using R = DataRobot;

// Binds a request method to its values; the reply is added when it is sent.
template <class Method, class... Values>
std::function<void(const Reply&)> request(Method method, Values... values) {
    return [=](const Reply& reply) { (R::shareDataRobot().*method)(values..., reply); };
}

std::string unscramble(std::string body) {
    EXPECT_EQ(body.substr(0, 2), "r=");
    body.erase(0, 2);
    EXPECT_EQ(body.at(7), 'k');
    EXPECT_EQ(body.at(3), 'V');
    return base64Decode(body.erase(7, 1).erase(3, 1));
}

// In the expectations $P stands for the player's id, $S for the session, $C for the channel and $F for the
// platform, each with its key, and ' for ".
std::string expand(std::string_view pattern) {
    const std::map<char, std::string> parts{{'P', R"("player_id":42)"},
                                            {'S', R"("secure_key":"s3cret-key","server_id":2)"},
                                            {'C', fmt::format(R"("channel":"{}")", GLSys::getChannel())},
                                            {'F', fmt::format(R"("platform":"{}")", GLSys::getPlatform())}};
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        text += pattern[i] == '$' ? parts.at(pattern[++i])
                                  : std::string(1, pattern[i] == '\'' ? '"' : pattern[i]);
    }
    return "{" + text + "}\n";
}

R::Board board(std::initializer_list<HeroForm> forms) {
    R::Board result;
    for (const HeroForm& form : forms) result.push_back(make<HeroForm>(form));
    return result;
}

HeroForm place(int id, int pos, bool isDead = false) {
    return {id, "", "", pos, isDead};
}

struct Command {
    std::function<void(const Reply&)> send;
    std::string json;
    Cover cover = Cover::Spinner;
};

std::vector<Command> commands() {
    const StageFight stage{1, 2, 3, 4, 5, 102, 7, 88};
    const ContestFight contest{1, 2, 3, 4, 5};
    const auto living = board({place(0, 0), place(12, 2), place(-1, 4), place(0, 6), place(34, 8, true)});
    const auto deadAlly = board({place(-1, 4, true)});
    return {
        {request(&R::regInit, "ann", "pw", 3, "小明"),
         "'account':'ann','cmd':'10002','hero_id':3,'nickname':'小明','pwd':'pw',$S"},
        {request(&R::getFightFriend, 1, 2, true),
         "'cmd':'10004','dup_id':2,'dup_main_id':1,'isrefresh':true,$P,$S"},
        {request(&R::getFightList, stage, living),
         "'area':102,'battle_array':[{'hero_id':12,'pos':2,'type':0},{'hero_id':88,'pos':4,'type':1},"
         "{'hero_id':34,'pos':8,'type':-1}],'boss_id':4,'cmd':'10005','dup_id':2,'dup_main_id':1,"
         "'event_id':3,'fight_type':5,'help_fight_player_id':7,$P,$S"},
        {request(&R::getFightList, stage, deadAlly),
         "'area':102,'battle_array':[{'hero_id':-1,'pos':4,'type':-1}],'boss_id':4,'cmd':'10005','dup_id':2,"
         "'dup_main_id':1,'event_id':3,'fight_type':5,'help_fight_player_id':7,$P,$S"},
        {request(&R::getPVPFightList, contest, board({place(-1, 4)})),
         "'area':101,'battle_array':[{'hero_id':-1,'pos':4,'type':1}],'boss_id':3,'cmd':'10005','dup_id':1,"
         "'event_id':2,'fight_player_id':5,'fight_type':4,$P,$S"},
        {request(&R::getPVPFightList, contest, board({place(0, 0)})),
         "'area':101,'battle_array':null,'boss_id':3,'cmd':'10005','dup_id':1,'event_id':2,"
         "'fight_player_id':5,'fight_type':4,$P,$S"},
        {request(&R::getFightEnd, 1, 2, 3), "'cmd':'10006','dup_id':2,'dup_main_id':1,'event_id':3,$P,$S"},
        {request(&R::AddFriend, 1), "'cmd':'10007','friend_id':1,$P,$S"},
        {request(&R::agreeFriend, 1), "'cmd':'10008','friend_id':1,$P,$S"},
        {request(&R::giveFriendPhy, 1), "'cmd':'10009','friend_id':1,$P,$S"},
        {request(&R::sellCard, idList({5})), "'card_id':'5','cmd':'10010',$P,$S"},
        {request(&R::cardUpgrade, 1, idList({-1, 5, 6})),
         "'cmd':'10011','eat_hero_id':'-1,5,6','hero_id':1,$P,$S"},
        {request(&R::troopsUpgrade, 1), "'cmd':'10012',$P,$S,'troops_id':1"},
        {request(&R::troopsUse, 1), "'cmd':'10013',$P,$S,'troops_id':1"},
        {request(&R::setLeader, 1), "'cmd':'10015','hero_id':1,$P,$S"},
        {request(&R::setMember, "-1,5"), "'cmd':'10016','hero_id':'-1,5',$P,$S"},
        {request(&R::MoneyGetCard, 10, 8), "'cmd':'10017','good_id':8,$P,$S,'times':10"},
        {request(&R::BeginSreach, 1, 2), "'cmd':'10018','dup_id':2,'dup_main_id':1,$P,$S"},
        {request(&R::SearchNext, 1, 2), "'cmd':'10019','dup_id':1,$P,$S,'step':2", Cover::None},
        {request(&R::usestoregood, 1), "'cmd':'10021',$P,'property_id':1,$S"},
        {request(&R::FanPointGetCard, 1, 11), "'cmd':'10023','good_id':11,$P,$S,'times':1"},
        {request(&R::pvpList), "'cmd':'10024',$P,$S"},
        {request(&R::friendlist), "'cmd':'10026',$P,$S"},
        {request(&R::recevieTask, 1), "'cmd':'10027',$P,$S,'task_id':1"},
        {request(&R::useEquip, 1, 2), "'cmd':'10028','equip_id':2,'hero_id':1,$P,$S"},
        {request(&R::buygood, 1), "'cmd':'10029','good_id':1,$P,$S"},
        {request(&R::mixChip, 1, 2), "'chip_id':1,'cmd':'10030',$P,'power_num':2,$S"},
        {request(&R::sellEquip, "5"), "'cmd':'10031','equip_ids':'5',$P,$S"},
        {request(&R::rejectFriend, 1), "'cmd':'10032','friend_id':1,$P,$S"},
        {request(&R::getEvolution, 1), "'cmd':'10033','hero_id':1,$P,$S"},
        {request(&R::getFriendPhy, 1), "'cmd':'10034','friend_id':1,$P,$S"},
        {request(&R::delFriend, 1), "'cmd':'10035','friend_id':1,$P,$S"},
        {request(&R::doEvolution, 1, 2), "'cmd':'10036','evo_id':2,'hero_id':1,$P,$S"},
        {request(&R::QTEResult, 1, 2, false), "'cmd':'10038','dup_id':1,'event_id':2,$P,'result':false,$S"},
        {request(&R::timeForAddPhy), "'cmd':'10039',$P,$S", Cover::None},
        {request(&R::unloadEquip, 1, 3), "'cmd':'10040','hero_id':1,$P,$S,'type':3"},
        {request(&R::getLeaderSkill, "4"), "'cmd':'10042',$P,$S,'uncommon':'4'"},
        {request(&R::setLeaderSkill, 1, 2, 3),
         "'cmd':'10043','hero_id':1,$P,$S,'skill_id':2,'skill_level':3"},
        {request(&R::reliveCard, 1), "'cmd':'10044',$P,$S,'times':1"},
        {request(&R::usegoodquick, 1), "'cmd':'10045','good_id':1,$P,$S"},
        {request(&R::findPlayer, 18000001), "'cmd':'10046','friend_id':18000001,$P,$S"},
        {request(&R::addfriendlist), "'cmd':'10047',$P,$S"},
        {request(&R::overNewPlayer), "'cmd':'10048',$P,$S"},
        {request(&R::comeback), "'cmd':'10049',$P,$S"},
        {request(&R::addWarpath), "'cmd':'10050',$P,$S", Cover::None},
        {request(&R::getActiveList, 2), "'cmd':'10051',$P,$S,'type':2"},
        {request(&R::NoticeCommit), "'cmd':'10054',$P,$S"},
        {request(&R::CreatePayOrder, "A1", 2, "kp27", "", "9"),
         "'cardno':'','cardpwd':'9','cmd':'10055','order_id':'A1','pay_way':'kp27','payment_id':2,$P,$S"},
        {request(&R::CheckPayOrder), "'cmd':'10056',$P,$S"},
        {request(&R::Useingotpvp, 11),
         "'cmd':'10058',$P,$S,'type':11,'v1':'','v10':'','v2':'','v3':'','v4':'','v5':'','v6':'','v7':'','v8'"
         ":'','v9':''"},
        {request(&R::ReRegUser, "ann", "a", "b"),
         "'account':'ann','cmd':'10059',$P,'pwd':'a','repwd':'b',$S"},
        {request(&R::recevieTaskOnce), "'cmd':'10061',$P,$S"},
        {request(&R::UpgradeEquip, 77, false), "'cmd':'10063','equip_id':77,$P,$S,'useIngot':false"},
        {request(&R::QuickUpgradeEquip, 77), "'cmd':'10064','equip_id':77,$P,$S"},
        {request(&R::ResPectwar), "'cmd':'10066',$P,$S"},
        {request(&R::ResPectphy), "'cmd':'10067',$P,$S"},
        {request(&R::Lottery), "'cmd':'10068',$P,$S"},
        {request(&R::ws_common, GLJson::parseJson(R"({"cmd":"10069","code":"x","player_id":1})")),
         "'cmd':'10069','code':'x',$P,$S"},
        {request(&R::CheckBoss, 1), "'boss_id':1,'cmd':'10072',$P,$S"},
        {request(&R::reward_activities_gift), "'cmd':'10073',$P,$S"},
        {request(&R::getTurnTableList), "'cmd':'10074',$P,$S"},
        {request(&R::reward_activities_gift_cdkey, "x"), "$C,'cmd':'10075','code':'x',$F,$P,$S"},
        {request(&R::getTurnTableResult), "'cmd':'10076',$P,$S"},
        {request(&R::getDimenGateList), "'cmd':'10077',$P,$S"},
        {request(&R::getNewDimenGateList), "'cmd':'10078',$P,$S"},
        {request(&R::CreateNewDimenGate, 1, false, "5,6"),
         "'cmd':'10079','forall':false,'friendid':'5,6','gate_id':1,$P,$S"},
        {request(&R::getDimenState, 1), "'cmd':'10080','gate_id':1,$P,$S"},
        {request(&R::RefreshTurnTable), "'cmd':'10081',$P,$S"},
        {request(&R::GetMessage, 1), "'cmd':'10082','msg_channel':1,$P,$S"},
        {request(&R::SendMessage, 1, "你\"好\\~~~???", 0, 3),
         R"('cmd':'10083','msg':'你\'好\\~~~???','msg_channel':3,'msg_type':0,$P,'recv_player_id':1,$S)"},
        {request(&R::compose_chip), "'cmd':'10084',$P,$S"},
        {request(&R::compose_chip_select, 1, 2, 3, 4, 9),
         "'chip_1':1,'chip_2':2,'chip_3':3,'chip_4':4,'chip_id':9,'cmd':'10085',$P,$S"},
        {request(&R::SetNeedStone, 1, 2, 3), "'cmd':'10086',$P,$S,'stone1':1,'stone2':2,'stone3':3"},
        {request(&R::GiveStone, "5", 2), "'cmd':'10087','dst_player_id':'5',$P,$S,'stone':2"},
        {request(&R::RecStone), "'cmd':'10088',$P,$S"},
        {request(&R::SearchDimenNext, 1), "'cmd':'10089','gate_id':1,$P,$S", Cover::None},
        {request(&R::loadNoti), "'cmd':'10090',$P,$S", Cover::None},
        {request(&R::getDimenTalk, 1, 2), "'cmd':'10092','gate_id':1,'id':2,$P,$S", Cover::None},
        {request(&R::formfriendlist), "'cmd':'10093',$P,$S"},
    };
}

using Requests = ClientTest;

TEST_F(Requests, EveryCommandHasItsBytesAndItsWaitLayer) {
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.json);
        command.send(reply());
        EXPECT_EQ(cover(), command.cover);
        deliver();
        EXPECT_EQ(server.lastRequest().path, "/game/game_if.php");
        EXPECT_EQ(unscramble(server.lastRequest().body), expand(command.json));
        EXPECT_EQ(cover(), Cover::None);
    }
    EXPECT_EQ(answers.size(), commands().size());
}

TEST_F(Requests, TheSandboxAnswersEveryCommand) {
    const std::regex number("'cmd':'([0-9]+)'");
    for (const Command& command : commands()) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(command.json, found, number)) << command.json;
        // The registration is answered before there is a player to sign in, outside the table.
        if (found[1] == "10002") continue;
        EXPECT_NE(sandbox::findCommand(found[1].str()), nullptr) << found[1];
    }
}

TEST_F(Requests, AccountRequestsGoToTheirOwnPages) {
    struct Case {
        Command request;
        std::string path;
        bool scrambled = false;
    };
    const Case cases[] = {
        {{request(&R::kp27_net, GLJson::parseJson(R"({"uid":"a+b c","os":"ad"})")), "'os':'ad','uid':'a+b c'",
          Cover::Silent},
         "/platform/kp27/game_login.php"},
        {{request(&R::user_login, "ann", "pw"), "'account':'ann',$C,$F,'pwd':'pw'", Cover::None},
         "/game_login.php",
         true},
        {{request(&R::user_reg, "9", "ann", "pw"), "'account':'ann',$C,'imei':'9','os':'ad',$F,'pwd':'pw'",
          Cover::Silent},
         "/game_reg.php"},
        {{request(&R::oneKeyReg, "9"), "$C,'imei':'9','os':'ad',$F"}, "/game_onekeyreg.php"},
        {{request(&R::game_in, "ann", ""), "'account':'ann',$C,'os':'ad',$F,'pwd':'','server_id':2"},
         "/game/game_in.php"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.request.send(reply());
        EXPECT_EQ(cover(), c.request.cover);
        deliver();
        const auto sent = server.lastRequest();
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(c.scrambled ? "r=" + unscramble(sent.body) : sent.body, "r=" + expand(c.request.json));
    }
    EXPECT_EQ(answers.size(), std::size(cases));
}

TEST_F(Requests, RegistrationKeepsTheAnswerOfAKnownPlayerOnly) {
    for (const char* answer : {R"({"state":true,"player_id":7,"base_data":{"a":1},"hero_data":[2]})",
                               R"({"state":true,"player_id":8,"new_player":true})", R"({"state":false})"}) {
        server.answerWith(answer);
        client().user_reg("9", "ann", "pw", reply());
        deliver();
        EXPECT_EQ(GLUserData::load(SLOT_REG_PLAYER_ID), "7");
    }
    EXPECT_EQ(GLUserData::load(SLOT_REG_BASE_DATA), "{\"a\":1}\n");
    EXPECT_EQ(GLUserData::load(SLOT_REG_HERO_DATA), "[2]\n");
}

}  // namespace
}  // namespace vaskor
