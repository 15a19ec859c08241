// The server's whole state, which is also the content of the save file.
#pragma once

#include "Account.h"

namespace sandbox {

/// A way to sign in. It has no player until the nickname has been registered.
struct Login {
    std::string name;
    std::string platformUser;  ///< empty for an account that was registered with a password
    std::string passwordHash;  ///< of the password that the player chose, if any
    std::string ticketHash;    ///< of the password that the last platform login handed out, if any
    int player = 0;
    SANDBOX_FIELDS(name, platformUser, passwordHash, ticketHash, player)
};

struct ChatMessage {
    int from = 0;
    int to = 0;  ///< 0: everyone
    std::string text;
    Time time = 0;  ///< a computer player's reply lies in the future, and stays unseen until then
    SANDBOX_FIELDS(from, to, text, time)
};

struct BossHit {
    int player = 0;
    int damage = 0;
    SANDBOX_FIELDS(player, damage)
};

/// One life of the world boss (WorldBoss.h).
struct BossRound {
    std::vector<BossHit> hits;       ///< the latest last
    std::map<int, Time> restsUntil;  ///< by player
    std::optional<Time> slainAt;
    SANDBOX_FIELDS(hits, restsUntil, slainAt)
};

struct GateMember {
    int player = 0;
    int steps = 0;
    int damage = 0;
    SANDBOX_FIELDS(player, steps, damage)
};

struct GateLine {
    int player = 0;
    std::string text;
    SANDBOX_FIELDS(player, text)
};

/// A dimension gate that a player has opened (Gates.h).
struct OpenGate {
    int id = 0;
    int kind = 0;
    int creator = 0;
    bool forAll = false;  ///< open to all the creator's friends, not only to the invited
    std::set<int> invited;
    std::vector<GateMember> members{};  ///< in the order of joining
    std::vector<GateLine> chat{};       ///< the oldest first
    SANDBOX_FIELDS(id, kind, creator, forAll, invited, members, chat)
};

struct World {
    std::vector<Login> logins;
    std::map<int, Account> accounts;  ///< by player id; the computer players too
    std::vector<int> arenaLadder;     ///< player ids, the best first
    std::vector<ChatMessage> chat;    ///< the oldest first
    bool showNotices = false;         ///< the notice board at login and the activity page in the hub
    BossRound boss;
    std::vector<OpenGate> gates;  ///< the oldest first; finished ones too
    SANDBOX_FIELDS(logins, accounts, arenaLadder, chat, showNotices, boss, gates)

    /// Refuses the request when there is no such player.
    Account& player(int id);
    /// From 1.
    int rankOf(const Account& account) const;
};

}  // namespace sandbox
