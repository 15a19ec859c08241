/*
 * Takes a client from an account page to a running session. The pages find or create a Login in
 * world.logins, and registerPlayer ties a player from world.accounts to it; until then
 * Login::player is 0. authenticate guards the calls that carry a password, and enterGame then
 * issues the secure key that signedInPlayer demands of later commands. A login therefore has to
 * exist before registerPlayer, and enterGame has to run before a secure key can match.
 */
#include "Logins.h"

#include "Catalogue.h"
#include "JsonBuilders.h"
#include "LoginAnswer.h"
#include "Players.h"
#include "Progress.h"
#include "Secrets.h"

namespace sandbox {
namespace {

// Platform accounts are named with this prefix, which no chosen name may have.
constexpr const char* kPlatformPrefix = "kp27_";
constexpr int kSecretDigits = 32;
// Sets the length of both the generated name and the generated password, so it must not drop below
// kShortestPassword, or setCredentials would refuse one-key registration.
constexpr int kShownDigits = 8;
constexpr int kLongestAccountName = 40;
constexpr int kLongestNickname = 7;
// Compared with password.size(), so it counts bytes, while the two limits above are compared with
// characterCount.
constexpr std::size_t kShortestPassword = 6;

// The key is a pointer to member, so one search serves both names and platform ids. The result
// points into world.logins, so changes made through it are stored.
Login* findLogin(World& world, std::string Login::*key, const std::string& value) {
    const auto login = std::ranges::find(world.logins, value, key);
    return login == world.logins.end() ? nullptr : &*login;
}

Login& platformLoginOf(World& world, const std::string& user, Time now) {
    if (Login* known = findLogin(world, &Login::platformUser, user)) return *known;
    // The veteran is built only on the first visit, because later visits return above. Any other
    // user starts with player 0, which makes enterGame offer the starting heroes.
    const int player = user == kVeteranUser ? addVeteran(world, now).id : 0;
    return world.logins.emplace_back(
        Login{.name = kPlatformPrefix + user, .platformUser = user, .player = player});
}

Login& authenticate(Visit& visit) {
    Login* login = findLogin(visit.world, &Login::name, visit.request.text("account"));
    const std::string password = visit.request.text("pwd");
    // The pwd field may hold the latest ticket from platformLogin or the password the player
    // chose. The null test comes first because both comparisons read through login. An unknown
    // account and a wrong password get the same message, so the answer does not tell which it was.
    require(login && (sameSecret(hashToken(password), login->ticketHash) ||
                      matchesHash(password, login->passwordHash)),
            "帐号或密码错误");
    return *login;
}

// Both servers are this one; the second gives the server list something to choose.
Json::Value serverChoice(const Visit& visit) {
    const std::string& url = visit.url;
    Json::Value servers;
    servers.append(object({{"id", "1"}, {"name", "沙盒一区"}, {"url", url}, {"state", 0}}));
    servers.append(object({{"id", "2"}, {"name", "沙盒二区"}, {"url", url}, {"state", 1}}));
    return object({
        {"servers", servers},
        {"noti_data", object({{"code_v1", visit.world.showNotices ? 1 : 0}, {"code_v2", url + "notices"}})},
    });
}

Json::Value addLogin(World& world, const std::string& name, const std::string& password) {
    Login login;
    // The credentials are checked before the login joins the list, so a refused name or password
    // leaves nothing behind. The answer repeats the password because after registerByOneKey the
    // client has no other way to learn it.
    setCredentials(world, login, name, password);
    world.logins.push_back(login);
    return object({{"account", name}, {"pwd", password}, {"new_player", true}});
}

void checkNickname(const World& world, const std::string& nickname) {
    require(!nickname.empty(), "请输入昵称");
    require(characterCount(nickname) <= kLongestNickname, "昵称不能超过7个字");
    // The parameter is unsigned because the bytes of multi-byte UTF-8 characters are 0x80 and
    // above; as signed chars they would be negative and count as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    require(std::ranges::none_of(nickname, isControl) &&
                std::ranges::count(catalogue().settings.forbiddenNames, nickname) == 0,
            "昵称存在非法字符");
    // Computer players are in world.accounts too, so their names are also taken.
    for (const auto& [id, account] : world.accounts) require(account.nickname != nickname, "昵称已被使用");
}

}  // namespace

Json::Value platformLogin(Visit& visit) {
    const std::string user = visit.request.text("uid");
    // There is no platform to ask, so every session is taken to be genuine.
    require(!user.empty() && !visit.request.text("session_id").empty(), "平台登录失败");
    Login& login = platformLoginOf(visit.world, user, visit.now);
    // A stored password could not be told back, so each platform login hands out a new one.
    const std::string ticket = randomHex(kSecretDigits);
    // The new hash replaces the old one, so the ticket of an earlier platform login stops working.
    // A chosen password has its own hash and stays valid.
    login.ticketHash = hashToken(ticket);
    return with(serverChoice(visit), {{"user_name", login.name}, {"user_pwd", ticket}});
}

Json::Value passwordLogin(Visit& visit) {
    const Json::Value user = object({{"account", authenticate(visit).name}});
    return with(serverChoice(visit), {{"user_data", user}});
}

Json::Value registerAccount(Visit& visit) {
    return addLogin(visit.world, visit.request.text("account"), visit.request.text("pwd"));
}

Json::Value registerByOneKey(Visit& visit) {
    return addLogin(visit.world, "u" + randomHex(kShownDigits), randomHex(kShownDigits));
}

Json::Value enterGame(Visit& visit) {
    const Login& login = authenticate(visit);
    if (login.player == 0) return newPlayerAnswer();
    Account& account = visit.world.player(login.player);
    // This must come before the key is set: startTutorial replaces the whole account, and a key
    // set earlier would be lost with it.
    if (account.inTutorial) startTutorial(visit.world, account, visit.now);
    // Each entry issues a new key, so a session opened earlier for the same player is refused from
    // now on.
    account.secureKey = randomHex(kSecretDigits);
    catchUp(account, visit.now);
    return loginAnswer({visit, account});
}

Json::Value registerPlayer(Visit& visit) {
    Login& login = authenticate(visit);
    const std::string nickname = visit.request.text("nickname");
    const int hero = visit.request.number("hero_id");
    if (login.player != 0) {
        // A client whose answer was lost asks again. Its player box is empty by then, so a new player may
        // come with another name, which the player that was made takes.
        Account& account = visit.world.player(login.player);
        // This has to precede checkNickname, which would find the player's own name and report it
        // as taken. The hero_id of a repeated request is ignored, so the first choice stands.
        if (account.nickname == nickname) return object();
        require(account.inTutorial, "该帐号已经创建了角色");
        checkNickname(visit.world, nickname);
        account.nickname = nickname;
        return object();
    }
    require(std::ranges::count(catalogue().settings.startingHeroes, hero) > 0, "请选择初始英雄");
    checkNickname(visit.world, nickname);
    Account& account = addNewcomer(visit.world, nickname, hero, visit.now);
    // Rebuilds the new account in its tutorial state and drops whatever gifts addNewcomer's
    // catchUp brought. The id survives, so login.player can be set afterwards.
    startTutorial(visit.world, account, visit.now);
    login.player = account.id;
    return object();
}

Account& signedInPlayer(Visit& visit) {
    const auto entry = visit.world.accounts.find(visit.request.number("player_id"));
    const std::string key = visit.request.has("secure_key") ? visit.request.text("secure_key") : "";
    // The lookup is tested first because entry->second is not valid at the end. A missing key
    // counts as empty and is refused before the comparison, so it cannot match an account that has
    // no key yet.
    if (entry == visit.world.accounts.end() || key.empty() || !sameSecret(key, entry->second.secureKey)) {
        refuse(Code::SessionInvalid, "登录已失效,请重新登录");
    }
    return entry->second;
}

void setCredentials(World& world, Login& login, const std::string& name, const std::string& password) {
    require(!name.empty(), "请输入帐号");
    require(password.size() >= kShortestPassword, "请输入6位以上密码");
    // An unchanged name skips these checks. Otherwise a platform login could not change its
    // password alone: its name has the reserved prefix and would also be found as taken.
    if (name != login.name) {
        require(characterCount(name) <= kLongestAccountName, "帐号太长");
        require(!name.starts_with(kPlatformPrefix) && !findLogin(world, &Login::name, name), "帐号已存在");
    }
    login.name = name;
    login.passwordHash = hashPassword(password);
}

Account& playerOfUser(World& world, const std::string& user, Time now) {
    // An account name wins over a platform id of the same text. When neither exists, a platform
    // login is created, and a player is added unless the login already brought one, as the
    // veteran's does.
    Login* named = findLogin(world, &Login::name, user);
    Login& login = named ? *named : platformLoginOf(world, user, now);
    if (login.player == 0) {
        login.player = addNewcomer(world, user, catalogue().settings.startingHeroes.front(), now).id;
    }
    return world.player(login.player);
}

}  // namespace sandbox
