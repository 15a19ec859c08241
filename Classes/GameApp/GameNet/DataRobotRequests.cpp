// What each request sends. How it travels is in DataRobot.cpp.
#include "Commands.h"
#include "DataRobot.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "Pages.h"
#include "Payload.h"

#include <fmt/format.h>

namespace vaskor {
namespace {

// Sent as "os" by both registrations and by game_in, but not by user_login.
constexpr char kOs[] = "ad";

// The "type" of a place in "battle_array". Death outranks the other two: a dead ally is sent as
// -1, not as 1.
constexpr int BATTLE_ARRAY_TYPE_DEAD = -1;
constexpr int BATTLE_ARRAY_TYPE_OWN = 0;
constexpr int BATTLE_ARRAY_TYPE_ALLY = 1;

// Adds where this copy of the game comes from.
Json::Value withOrigin(Json::Value request) {
    request["platform"] = GLSys::getPlatform();
    request["channel"] = GLSys::getChannel();
    return request;
}

// The log line of an account request: where it goes, and what it says without its secrets.
void logWithAddress(const std::string& address, const Json::Value& request) {
    // The account requests bypass sendData and its log line, so they call this before httpPost.
    log("{}, {}", address, Payload::forLog(request));
}

// An empty board gives null, not an empty array.
Json::Value battleArray(const DataRobot::Board& board, int allyHeroId) {
    // It turns into an array at the first append, so a board whose forms are all empty gives null
    // as well.
    Json::Value places;
    for (const auto& form : board) {
        // Empty places are left out, so an entry's index says nothing about its position. With ids
        // 12, empty, 15 the array has two entries, and each one's "pos" tells where it stands.
        if (form->id == FORM_ID_EMPTY) continue;
        Json::Value& place = places.append(Json::Value());
        place["pos"] = form->pos;
        // FORM_ID_ALLY marks the place and is not a hero's own id, so a living ally needs the real
        // id from the caller. A dead ally takes the other branch and keeps the marker as its
        // "hero_id".
        if (form->id == FORM_ID_ALLY && !form->isDead) {
            place["type"] = BATTLE_ARRAY_TYPE_ALLY;
            place["hero_id"] = allyHeroId;
        } else {
            place["type"] = form->isDead ? BATTLE_ARRAY_TYPE_DEAD : BATTLE_ARRAY_TYPE_OWN;
            place["hero_id"] = form->id;
        }
    }
    return places;
}

// Stores what a registration returned for later use. A refusal or a network failure has a false
// "state", so it leaves earlier saved data as it was; so does an answer with "new_player" set.
void keepRegistration(const Answer& answer) {
    if (!answer.ok() || answer["new_player"].flag()) return;
    GLUserData::save(SLOT_REG_PLAYER_ID, answer["player_id"].text());
    // The slots hold text, so the two data blocks are written as JSON and must be parsed again
    // when read.
    GLUserData::save(SLOT_REG_BASE_DATA, Payload::compact(answer["base_data"].raw()));
    GLUserData::save(SLOT_REG_HERO_DATA, Payload::compact(answer["hero_data"].raw()));
}

}  // namespace

std::string idList(const std::vector<int>& ids) {
    // The ids -1, 5 and 8 give "-1,5,8". The -1 has to be in the vector already, since nothing is
    // added here, and an empty vector gives an empty text.
    return fmt::format("{}", fmt::join(ids, ","));
}

// Accounts

void DataRobot::kp27_net(const Json::Value& login, const Reply& reply) {
    // The caller's object is sent as it came: no origin, server or session key is added. The
    // silent wait layer covers the screen without a spinner.
    log("{}", Payload::forLog(login));
    httpPost(GLSys::getAccountUrl() + PAGE_PLATFORM_LOGIN, login, Encoding::Plain, reply, Wait::Silent);
}

// Scrambled, unlike the other account requests that go straight to httpPost. With no wait layer,
// the calling screen has to keep the player from starting a second login itself.
void DataRobot::user_login(const std::string& account, const std::string& pwd, const Reply& reply) {
    const auto request = withOrigin(object({{"account", account}, {"pwd", pwd}}));
    const std::string address = GLSys::getAccountUrl() + PAGE_ACCOUNT_LOGIN;
    logWithAddress(address, request);
    httpPost(address, request, Encoding::Scrambled, reply, Wait::None);
}

// Wraps the caller's reply, so that a successful registration is saved on the way back.
void DataRobot::user_reg(const std::string& imei, const std::string& account, const std::string& pwd,
                         const Reply& reply) {
    const auto request =
        withOrigin(object({{"imei", imei}, {"account", account}, {"pwd", pwd}, {"os", kOs}}));
    // The reply is captured by copy because the answer arrives after this method has returned.
    // Saving comes first, so the screen's handler already finds the new data in the slots.
    const auto finish = [reply](const Answer& answer) {
        keepRegistration(answer);
        reply(answer);
    };
    const std::string address = GLSys::getAccountUrl() + PAGE_REGISTER;
    logWithAddress(address, request);
    // The wrapper gets the original target. Without it the wait layer would have no screen to
    // cover, and nothing here would keep the screen alive until the answer.
    httpPost(address, request, Encoding::Plain, {reply.target(), finish}, Wait::Silent);
}

// Registers without an account name or password. Unlike user_reg it saves nothing, so the handler
// must take what it needs from the answer.
void DataRobot::oneKeyReg(const std::string& imei, const Reply& reply) {
    const auto request = withOrigin(object({{"imei", imei}, {"os", kOs}}));
    const std::string address = GLSys::getAccountUrl() + PAGE_ONE_KEY_REGISTER;
    logWithAddress(address, request);
    httpPost(address, request, Encoding::Plain, reply, Wait::Spinner);
}

// Goes to the game server but not through sendData, so it has to add "server_id" itself. No
// "secure_key" is sent.
void DataRobot::game_in(const std::string& account, const std::string& pwd, const Reply& reply) {
    const auto request = withOrigin(object(
        {{"account", account}, {"pwd", pwd}, {"server_id", GameKit::selected_server_id}, {"os", kOs}}));
    // The log shows the server's address without the page that the request goes to.
    logWithAddress(GameKit::server_url, request);
    httpPost(GameKit::server_url + PAGE_ENTER, request, Encoding::Plain, reply, Wait::Spinner);
}

void DataRobot::regInit(const std::string& account, const std::string& pwd, int heroId,
                        const std::string& nickname, const Reply& reply) {
    // There is no player yet, so this is the one command without "player_id".
    const auto request = object({{"cmd", CMD_CREATE_PLAYER},
                                 {"account", account},
                                 {"pwd", pwd},
                                 {"hero_id", heroId},
                                 {"nickname", nickname}});
    // Calling command() here would add "player_id". sendData still adds the server and the session
    // key.
    sendData(request, reply, Wait::Spinner);
}

// The two passwords are not compared here; both are sent as given. Since this is a command,
// "player_id" says which player the account is for.
void DataRobot::ReRegUser(const std::string& account, const std::string& pwd, const std::string& repwd,
                          const Reply& reply) {
    command(CMD_BIND_ACCOUNT, {{"account", account}, {"pwd", pwd}, {"repwd", repwd}}, reply);
}

// Hub and tasks

void DataRobot::timeForAddPhy(const Reply& reply) {
    // With no fields of its own, the request still has "cmd", "player_id", "server_id" and
    // "secure_key". Wait::None also keeps sendData from removing a layer that another command has
    // put on the same target.
    command(CMD_STAMINA_TICK, {}, reply, Wait::None);
}

void DataRobot::addWarpath(const Reply& reply) {
    command(CMD_WAR_WILL_TICK, {}, reply, Wait::None);
}

// Suited to repeated calls in the background, since it neither covers the screen nor touches a
// wait layer.
void DataRobot::loadNoti(const Reply& reply) {
    command(CMD_BADGE_POLL, {}, reply, Wait::None);
}

void DataRobot::comeback(const Reply& reply) {
    command(CMD_COMEBACK, {}, reply);
}

void DataRobot::NoticeCommit(const Reply& reply) {
    command(CMD_NOTICES_SEEN, {}, reply);
}

// Claims a single task; recevieTaskOnce sends no ids and claims all at once.
void DataRobot::recevieTask(int taskId, const Reply& reply) {
    command(CMD_TASK_CLAIM, {{"task_id", taskId}}, reply);
}

void DataRobot::recevieTaskOnce(const Reply& reply) {
    command(CMD_TASK_CLAIM_ALL, {}, reply);
}

void DataRobot::overNewPlayer(const Reply& reply) {
    command(CMD_TUTORIAL_END, {}, reply);
}

// Battles

void DataRobot::getFightFriend(int dupMainId, int dupId, bool isRefresh, const Reply& reply) {
    // The flag travels as a JSON true or false, not as 1 or 0.
    command(CMD_ALLY_LIST, {{"dup_main_id", dupMainId}, {"dup_id", dupId}, {"isrefresh", isRefresh}}, reply);
}

void DataRobot::getFightList(const StageFight& fight, const Board& board, const Reply& reply) {
    // One request is one wave: "area" is 101 for the first, 102 for the second, so the caller
    // raises it between waves. allyHeroId has no field of its own and travels inside
    // "battle_array", at the place of a living ally.
    command(CMD_FIGHT,
            {{"dup_main_id", fight.dup_main_id},
             {"dup_id", fight.dup_id},
             {"event_id", fight.event_id},
             {"boss_id", fight.boss_id},
             {"fight_type", fight.fight_type},
             {"area", fight.area},
             {"help_fight_player_id", fight.help_fight_player_id},
             {"battle_array", battleArray(board, fight.allyHeroId)}},
            reply);
}

// Uses the same command as getFightList with "area" fixed at 101, since there is a single wave.
// There is no ally hero to name, so the marker itself is passed, and an ally place would carry it
// as "hero_id".
void DataRobot::getPVPFightList(const ContestFight& fight, const Board& board, const Reply& reply) {
    command(CMD_FIGHT,
            {{"dup_id", fight.dup_id},
             {"event_id", fight.event_id},
             {"boss_id", fight.boss_id},
             {"fight_type", fight.fight_type},
             {"fight_player_id", fight.fight_player_id},
             {"area", AREA_FIRST_WAVE},
             {"battle_array", battleArray(board, FORM_ID_ALLY)}},
            reply);
}

void DataRobot::getFightEnd(int dupMainId, int dupId, int eventId, const Reply& reply) {
    // Names the battle but not its outcome: no win, loss or damage is sent.
    command(CMD_FIGHT_RESULT, {{"dup_main_id", dupMainId}, {"dup_id", dupId}, {"event_id", eventId}}, reply);
}

void DataRobot::reliveCard(int revivesBought, const Reply& reply) {
    // The count is the caller's to keep; nothing here adds to it or checks it.
    command(CMD_REVIVE, {{"times", revivesBought}}, reply);
}

// Exploration

void DataRobot::BeginSreach(int dupMainId, int dupId, const Reply& reply) {
    command(CMD_EXPLORE_BEGIN, {{"dup_main_id", dupMainId}, {"dup_id", dupId}}, reply);
}

// The screen stays open to touches while the step is in flight, so a caller that wants one step at
// a time must hold back the next itself.
void DataRobot::SearchNext(int dupId, int step, const Reply& reply) {
    command(CMD_EXPLORE_STEP, {{"dup_id", dupId}, {"step", step}}, reply, Wait::None);
}

// Reports a mini game by the stage and event it belongs to; the result is a JSON boolean.
void DataRobot::QTEResult(int dupId, int eventId, bool result, const Reply& reply) {
    command(CMD_MINI_GAME_RESULT, {{"dup_id", dupId}, {"event_id", eventId}, {"result", result}}, reply);
}

// Contests and dimension gates

void DataRobot::pvpList(const Reply& reply) {
    command(CMD_ARENA_LIST, {}, reply);
}

// Builds the object first, because the texts "v1" to "v10" are added in a loop, which the fixed
// field list of command() does not allow.
void DataRobot::Useingotpvp(int type, const Reply& reply) {
    Json::Value request = object({{"cmd", CMD_PAY_FOR_FIGHT}, {"type", type}});
    // The command has ten free texts, which no purchase uses.
    for (int i = 1; i <= 10; ++i) request[fmt::format("v{}", i)] = "";
    // ws_common adds the player's id, and sendData after it the server and the session key.
    ws_common(std::move(request), reply);
}

void DataRobot::CheckBoss(int bossId, const Reply& reply) {
    command(CMD_WORLD_BOSS_STATE, {{"boss_id", bossId}}, reply);
}

// Asks for the gates listed under CMD_GATE_LIST; the offers that a new gate can be made from are
// fetched by getNewDimenGateList.
void DataRobot::getDimenGateList(const Reply& reply) {
    command(CMD_GATE_LIST, {}, reply);
}

void DataRobot::getNewDimenGateList(const Reply& reply) {
    command(CMD_GATE_OFFERS, {}, reply);
}

void DataRobot::CreateNewDimenGate(int gateId, bool forAll, const std::string& friendIds,
                                   const Reply& reply) {
    // The friend ids are sent even when forAll is true, so the caller decides what to pass in that
    // case.
    command(CMD_GATE_CREATE, {{"gate_id", gateId}, {"forall", forAll}, {"friendid", friendIds}}, reply);
}

void DataRobot::getDimenState(int gateId, const Reply& reply) {
    command(CMD_GATE_STATE, {{"gate_id", gateId}}, reply);
}

// Names the gate alone, whereas SearchNext also sends a step number.
void DataRobot::SearchDimenNext(int gateId, const Reply& reply) {
    command(CMD_GATE_STEP, {{"gate_id", gateId}}, reply, Wait::None);
}

void DataRobot::getDimenTalk(int gateId, int lastRowId, const Reply& reply) {
    // The plain key "id" holds the row number given by the caller, not a player or a gate.
    command(CMD_GATE_TALK, {{"gate_id", gateId}, {"id", lastRowId}}, reply, Wait::None);
}

// Heroes and team

void DataRobot::sellCard(const std::string& heroIds, const Reply& reply) {
    // Despite its name, "card_id" holds a list of hero ids: selling heroes 3 and 17 sends "3,17".
    command(CMD_HERO_SELL, {{"card_id", heroIds}}, reply);
}

void DataRobot::cardUpgrade(int heroId, const std::string& eatenHeroIds, const Reply& reply) {
    // To feed heroes 5 and 8 to another, the caller passes "-1,5,8". The text is not checked or
    // completed here.
    command(CMD_HERO_UPGRADE, {{"hero_id", heroId}, {"eat_hero_id", eatenHeroIds}}, reply);
}

void DataRobot::getEvolution(int heroId, const Reply& reply) {
    command(CMD_EVOLUTION_PATHS, {{"hero_id", heroId}}, reply);
}

// Needs both the hero and the path chosen for it; getEvolution asks for the paths by hero id
// alone.
void DataRobot::doEvolution(int heroId, int evoId, const Reply& reply) {
    command(CMD_EVOLVE, {{"hero_id", heroId}, {"evo_id", evoId}}, reply);
}

void DataRobot::getLeaderSkill(const std::string& uncommon, const Reply& reply) {
    // The text is passed on untouched under its own name.
    command(CMD_LEADER_SKILL_OFFERS, {{"uncommon", uncommon}}, reply);
}

// Skill and level are sent as chosen by the caller, without a check here that they were among the
// offers of getLeaderSkill.
void DataRobot::setLeaderSkill(int heroId, int skillId, int skillLevel, const Reply& reply) {
    command(CMD_LEADER_SKILL_SET, {{"hero_id", heroId}, {"skill_id", skillId}, {"skill_level", skillLevel}},
            reply);
}

// Sends one number under "hero_id", where setMember sends a text list under the same key.
void DataRobot::setLeader(int heroId, const Reply& reply) {
    command(CMD_SET_LEADER, {{"hero_id", heroId}}, reply);
}

void DataRobot::setMember(const std::string& heroIds, const Reply& reply) {
    command(CMD_SET_MEMBERS, {{"hero_id", heroIds}}, reply);
}

void DataRobot::troopsUpgrade(int troopsId, const Reply& reply) {
    command(CMD_FORMATION_UPGRADE, {{"troops_id", troopsId}}, reply);
}

void DataRobot::troopsUse(int troopsId, const Reply& reply) {
    command(CMD_FORMATION_USE, {{"troops_id", troopsId}}, reply);
}

// Equipment, items and fragments

void DataRobot::useEquip(int heroId, int equipId, const Reply& reply) {
    // Putting on names the piece of equipment, while unloadEquip names the slot to empty and sends
    // it as "type".
    command(CMD_EQUIP_WEAR, {{"hero_id", heroId}, {"equip_id", equipId}}, reply);
}

void DataRobot::unloadEquip(int heroId, int slot, const Reply& reply) {
    command(CMD_EQUIP_TAKE_OFF, {{"hero_id", heroId}, {"type", slot}}, reply);
}

void DataRobot::UpgradeEquip(int equipId, bool useIngot, const Reply& reply) {
    // The key "useIngot" is in mixed case, unlike "equip_id" beside it, and must stay that way to
    // match what is sent now.
    command(CMD_EQUIP_UPGRADE, {{"equip_id", equipId}, {"useIngot", useIngot}}, reply);
}

void DataRobot::QuickUpgradeEquip(int equipId, const Reply& reply) {
    command(CMD_EQUIP_UPGRADE_FULLY, {{"equip_id", equipId}}, reply);
}

void DataRobot::sellEquip(const std::string& equipIds, const Reply& reply) {
    // Takes a comma-separated text as idList makes it, so one request can sell several pieces.
    command(CMD_EQUIP_SELL, {{"equip_ids", equipIds}}, reply);
}

void DataRobot::usestoregood(int ownedItemId, const Reply& reply) {
    command(CMD_ITEM_USE, {{"property_id", ownedItemId}}, reply);
}

// "chip_id" is the owned stack here, but in compose_chip_select it is the fragment to be made.
// Passing one for the other would compile, as both are plain numbers.
void DataRobot::mixChip(int stackId, int powerNum, const Reply& reply) {
    command(CMD_CHIP_COMBINE, {{"chip_id", stackId}, {"power_num", powerNum}}, reply);
}

void DataRobot::compose_chip(const Reply& reply) {
    command(CMD_CHIP_COMPOSE_OFFERS, {}, reply);
}

void DataRobot::compose_chip_select(int chip1, int chip2, int chip3, int chip4, int wantedChipId,
                                    const Reply& reply) {
    // The four fragments given up have a key each rather than a list, so the request always has
    // four entries.
    command(CMD_CHIP_COMPOSE,
            {{"chip_1", chip1},
             {"chip_2", chip2},
             {"chip_3", chip3},
             {"chip_4", chip4},
             {"chip_id", wantedChipId}},
            reply);
}

// Friends, chat and formation stones

void DataRobot::friendlist(const Reply& reply) {
    command(CMD_FRIEND_LIST, {}, reply);
}

// Fetches the requests to become friends, not the friends themselves; those come from friendlist.
void DataRobot::addfriendlist(const Reply& reply) {
    command(CMD_FRIEND_REQUESTS, {}, reply);
}

// Lists those who sent stones, despite a name so close to the two methods above.
void DataRobot::formfriendlist(const Reply& reply) {
    command(CMD_STONE_SENDERS, {}, reply);
}

// The number that players see goes out as "friend_id". AddFriend and the methods after it use the
// same key for the friend's id, so the two must not be mixed up.
void DataRobot::findPlayer(int shownNumber, const Reply& reply) {
    command(CMD_FRIEND_FIND, {{"friend_id", shownNumber}}, reply);
}

void DataRobot::AddFriend(int friendId, const Reply& reply) {
    command(CMD_FRIEND_ADD, {{"friend_id", friendId}}, reply);
}

void DataRobot::agreeFriend(int friendId, const Reply& reply) {
    command(CMD_FRIEND_ACCEPT, {{"friend_id", friendId}}, reply);
}

void DataRobot::rejectFriend(int friendId, const Reply& reply) {
    command(CMD_FRIEND_REJECT, {{"friend_id", friendId}}, reply);
}

// Sent at once without a question to the player, so any confirmation has to come before this call.
void DataRobot::delFriend(int friendId, const Reply& reply) {
    command(CMD_FRIEND_REMOVE, {{"friend_id", friendId}}, reply);
}

// Takes the stamina that this friend gave; giveFriendPhy goes the other way with the same single
// field.
void DataRobot::getFriendPhy(int friendId, const Reply& reply) {
    command(CMD_STAMINA_RECEIVE, {{"friend_id", friendId}}, reply);
}

void DataRobot::giveFriendPhy(int friendId, const Reply& reply) {
    command(CMD_STAMINA_GIVE, {{"friend_id", friendId}}, reply);
}

void DataRobot::GetMessage(int channel, const Reply& reply) {
    // No last row is sent, unlike in getDimenTalk, so the request does not say which messages the
    // screen already has. Answer::text() lets a screen tell whether anything has changed.
    command(CMD_CHAT_READ, {{"msg_channel", channel}}, reply);
}

void DataRobot::SendMessage(int receiverId, const std::string& msg, int msgType, int channel,
                            const Reply& reply) {
    // The message goes out as typed: length and content are not checked here.
    command(CMD_CHAT_SEND,
            {{"recv_player_id", receiverId}, {"msg", msg}, {"msg_type", msgType}, {"msg_channel", channel}},
            reply);
}

void DataRobot::SetNeedStone(int stone1, int stone2, int stone3, const Reply& reply) {
    // The three wishes travel together, so changing one means sending the other two again.
    command(CMD_STONE_WISH, {{"stone1", stone1}, {"stone2", stone2}, {"stone3", stone3}}, reply);
}

// One kind of stone can go to several players: receivers 3 and 17 are passed as "3,17".
void DataRobot::GiveStone(const std::string& receiverIds, int stone, const Reply& reply) {
    command(CMD_STONE_GIVE, {{"dst_player_id", receiverIds}, {"stone", stone}}, reply);
}

void DataRobot::RecStone(const Reply& reply) {
    command(CMD_STONE_COLLECT, {}, reply);
}

// Shop and payment

void DataRobot::buygood(int goodId, const Reply& reply) {
    // Just buys; usegoodquick takes the same id but also uses the good at once.
    command(CMD_BUY, {{"good_id", goodId}}, reply);
}

void DataRobot::usegoodquick(int goodId, const Reply& reply) {
    command(CMD_BUY_AND_USE, {{"good_id", goodId}}, reply);
}

// Pays with ingots and FanPointGetCard with friendship points. Their fields are the same, so the
// command number alone decides what is spent.
void DataRobot::MoneyGetCard(int times, int goodId, const Reply& reply) {
    command(CMD_INGOT_DRAW, {{"times", times}, {"good_id", goodId}}, reply);
}

void DataRobot::FanPointGetCard(int times, int goodId, const Reply& reply) {
    command(CMD_FRIENDSHIP_DRAW, {{"times", times}, {"good_id", goodId}}, reply);
}

void DataRobot::CreatePayOrder(const std::string& orderId, int paymentId, const std::string& payWay,
                               const std::string& cardNo, const std::string& cardPwd, const Reply& reply) {
    // The card number and password are sent whatever the pay way, so a caller without a card still
    // has to pass both texts.
    command(CMD_PAY_ORDER_CREATE,
            {{"order_id", orderId},
             {"payment_id", paymentId},
             {"pay_way", payWay},
             {"cardno", cardNo},
             {"cardpwd", cardPwd}},
            reply);
}

void DataRobot::CheckPayOrder(const Reply& reply) {
    // Names no order, so the player's id is what the server has to go by.
    command(CMD_PAY_ORDER_CHECK, {}, reply);
}

// Events

void DataRobot::getActiveList(int type, const Reply& reply) {
    command(CMD_ACTIVITY_LIST, {{"type", type}}, reply);
}

// Differs from ResPectphy in nothing but the command number, which selects war will rather than
// stamina as the reward.
void DataRobot::ResPectwar(const Reply& reply) {
    command(CMD_WORSHIP_WAR_WILL, {}, reply);
}

void DataRobot::ResPectphy(const Reply& reply) {
    command(CMD_WORSHIP_STAMINA, {}, reply);
}

void DataRobot::Lottery(const Reply& reply) {
    command(CMD_LUCKY_DRAW, {}, reply);
}

void DataRobot::reward_activities_gift(const Reply& reply) {
    command(CMD_GIFT_BAG, {}, reply);
}

// Has to add the origin to a finished object, so it uses ws_common in place of command(), which
// takes a plain field list.
void DataRobot::reward_activities_gift_cdkey(const std::string& code, const Reply& reply) {
    ws_common(withOrigin(object({{"cmd", CMD_GIFT_CODE}, {"code", code}})), reply);
}

// Despite its name it changes nothing on the wheel, while getTurnTableList replaces the prizes. A
// screen that opens should call this one.
void DataRobot::RefreshTurnTable(const Reply& reply) {
    command(CMD_WHEEL_READ, {}, reply);
}

void DataRobot::getTurnTableList(const Reply& reply) {
    command(CMD_WHEEL_DEAL, {}, reply);
}

void DataRobot::getTurnTableResult(const Reply& reply) {
    command(CMD_WHEEL_SPIN, {}, reply);
}

void DataRobot::ws_common(Json::Value command, const Reply& reply) {
    // Replaces any "player_id" that the caller has set. "cmd" is not checked, so a command without
    // it would be sent as it is.
    command["player_id"] = gameData.playerData.id;
    sendData(std::move(command), reply, Wait::Spinner);
}

}  // namespace vaskor
