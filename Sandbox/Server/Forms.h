// The records as the client reads them, key by key. Numbers are texts wherever it insists on that.
#pragma once

#include "Catalogue.h"
#include "CommandTable.h"
#include "Inventory.h"
#include "JsonBuilders.h"

namespace sandbox {

/// The "player_data" block of an answer, which is also the login's "base_data". Write it after the changes.
Json::Value playerJson(const Context& context);

/// `hero` need not be owned (`makeHero`); what it wears is looked up in `owner`.
Json::Value heroJson(const Account& owner, const Hero& hero);
Json::Value equipmentJson(const Account& owner, const Equipment& piece);
Json::Value itemJson(const Stack& items);
Json::Value fragmentJson(const Account& owner, const Stack& fragments);

// Whole lists: "hero_data", "equip_data", "property_data", "chip_data", "task_data" and "troops_data".
Json::Value heroesJson(const Account& account);
Json::Value equipmentJson(const Account& account);
Json::Value itemsJson(const Account& account);
Json::Value fragmentsJson(const Account& account);
Json::Value tasksJson(const Account& account);
Json::Value formationsJson(const Account& account);

/// An object of "hero_data", "equip_data", "chip_data" and "property_data", each only when there is news.
Json::Value gainsJson(const Account& account, const Gains& gains);

/// "v1" to "v6" and "num", with the kind's word under both names that it has: "reward_type" and "type".
Json::Value rewardJson(const Reward& reward);
/// Like "铜钱x500".
std::string describe(const Reward& reward);

/// "dup_data" or "explore_data": the areas and stages of that table which the player has reached.
Json::Value areasJson(const Account& account, const Table<Area>& areas);
/// A stage's area with that one stage under "dup", as a result announces the next stage.
Json::Value stageInAreaJson(const Account& account, const Stage& stage);
/// The "explore" block.
Json::Value explorationJson(const Account& account);
/// "activity_data".
Json::Value activitiesJson(const Account& account);
/// "turntable_data": the wheel's prizes, slot by slot.
Json::Value wheelJson(const Account& account);
std::string invitationCodeOf(const Account& account);

/// A row of "friend_data": `other` as `viewer` sees them.
Json::Value friendJson(const Account& viewer, const Account& other);
/// A row of the ally list: `other` with their leader.
Json::Value allyJson(const Account& viewer, const Account& other);
/// "boss_data".
Json::Value bossJson();

}  // namespace sandbox
