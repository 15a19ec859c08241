// Everything before a session: the account pages, the registration of a player, and the server entry.
#pragma once

#include "CommandTable.h"

namespace sandbox {

// The pages. Each returns the answer's blocks.
Json::Value platformLogin(Visit& visit);
Json::Value passwordLogin(Visit& visit);
Json::Value registerAccount(Visit& visit);
Json::Value registerByOneKey(Visit& visit);
Json::Value enterGame(Visit& visit);

/// The one command that comes with a password in place of a secure key.
Json::Value registerPlayer(Visit& visit);

/// The player that a command is from. Refuses with code 9000 unless the secure key is theirs.
Account& signedInPlayer(Visit& visit);

/// Gives the login a name and a password that the player chose.
void setCredentials(World& world, Login& login, const std::string& name, const std::string& password);

/// The player of a platform user id or an account name; made now when there is none.
Account& playerOfUser(World& world, const std::string& user, Time now);

}  // namespace sandbox
