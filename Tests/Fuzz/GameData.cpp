// Feeds the login fill and the store's updates with answers of any shape. Nothing may crash or throw.
#include "GameData.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "CatalogueTables.h"
#include "GateTables.h"
#include "RewardTables.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

// Arrays and objects may still be chosen at this depth, but they stay empty, which bounds the
// recursion of `anyValue`.
constexpr int kMaxDepth = 5;
constexpr int kMaxChildren = 8;
constexpr std::size_t kMaxTextLength = 12;

// Random bytes would hardly ever spell a key, so documents are built from those that steer the store: the
// blocks of an answer, and the fields that it compares or calculates with.
constexpr const char* kKeys[] = {
    "state",      "player_data",  "base_data",   "hero_data", "equip_data",    "chip_data",
    "dup_data",   "explore_data", "troops_data", "task_data", "property_data", "sys_data",
    "vip",        "pvp_title",    "activity",    "invite",    "vip_config",    "equip_group",
    "suit_data",  "boss_data",    "dup",         "other",     "reward",        "id",
    "level",      "hp",           "attack",      "inteam",    "is_leader",     "pos",
    "friend_pos", "type",         "uncommon",    "hero_name", "short_name",    "filesign",
    "hero_id",    "card_id",      "chip_id",     "equip_id",  "weapon_id",     "leader_skill_id",
    "less_level", "isuse",        "rmb",         "total_rmb", "add_hp",        "card_name_1"};

using Update = void (*)(JsonView);

// One entry is picked by its index for each step of an input. Inserting or reordering entries
// therefore changes what saved inputs do; adding one also shifts the choice, since the picked byte
// is reduced to the table's length.
constexpr Update kUpdates[] = {
    [](JsonView value) { gameData.createLoginData(value); },
    [](JsonView value) { gameData.createPlayerData(value); },
    [](JsonView value) { gameData.playerData.merge(value); },
    [](JsonView value) { gameData.createSkillList(value); },
    [](JsonView value) { gameData.createBaseHero(value); },
    [](JsonView value) { gameData.createEvolution(value); },
    [](JsonView value) { gameData.createTeamHeros(value); },
    [](JsonView value) { gameData.addHeroList(value); },
    [](JsonView value) { gameData.editHeroList(value); },
    [](JsonView value) { gameData.delHeroList(value); },
    [](JsonView value) { gameData.equipUpgradeJson = value.raw(); },
    [](JsonView value) { gameData.addEquip(value); },
    [](JsonView value) { gameData.delEquip(value); },
    [](JsonView value) { gameData.updateProperty(value); },
    [](JsonView value) { gameData.addChipList(value); },
    [](JsonView value) { gameData.editChip(value); },
    [](JsonView value) { gameData.delChip(value.integer()); },
    [](JsonView value) { gameData.editTaskList(value); },
    [](JsonView value) { gameData.delTaskList(value.integer()); },
    [](JsonView value) { gameData.updateDupList(value); },
    [](JsonView value) { gameData.updateSearchDupList(value); },
    [](JsonView value) {
        // The value need not be an array of three: any shape can arrive here, so the indexing and
        // the conversions of `JsonView` are tried as well.
        gameData.updateDupStar(value[0].integer(), value[1].integer(), value[2].integer());
    },
    [](JsonView value) { gameData.openDupByPlayerLevel(value.integer()); },
    [](JsonView value) { gameData.createFriendList(value); },
    [](JsonView value) { gameData.createFrightingFriend(value); },
    [](JsonView value) { gameData.createTroops(value); },
    [](JsonView value) { gameData.createActivity(value); },
    [](JsonView value) { gameData.cardGroupList = readRecords<_MCardGroup>(value); },
    [](JsonView value) { MVip::shareMVip().createData(value); },
    [](JsonView value) { DimenGateCreate::shareDimenGateCreate().createData(value); },
    [](JsonView value) { DimenGateData::shareDimenGateDataCreate().createData(value); },
    [](JsonView value) { DimenGateTalkData::shareCreate().createData(value, value.size()); },
};

// `ConsumeEnum` needs `kMaxValue` and picks from zero up to it, so it has to name the last shape.
// Null stands first because an exhausted input yields zero, and a document then ends quickly.
enum class Shape { Null, Flag, SmallNumber, Number, Decimal, Text, Array, Object, kMaxValue = Object };

// Builds one document by recursion, drawing each decision from the input, so the same bytes give
// the same document. When the bytes run out inside an array, the children still owed become null.
Json::Value anyValue(FuzzedDataProvider& input, int depth = 0) {
    Json::Value value;
    const auto childCount = [&] {
        return depth < kMaxDepth ? input.ConsumeIntegralInRange(0, kMaxChildren) : 0;
    };
    switch (input.ConsumeEnum<Shape>()) {
        case Shape::Null: break;
        case Shape::Flag: return input.ConsumeBool();
        // The narrow range makes the flags 0 and 1 frequent, along with the values just outside
        // them; the full range of the next case would hardly ever hit them.
        case Shape::SmallNumber: return input.ConsumeIntegralInRange(-1, 2);
        case Shape::Number: return input.ConsumeIntegral<Json::Int64>();
        case Shape::Decimal: return input.ConsumeFloatingPoint<double>();
        case Shape::Text: return input.ConsumeRandomLengthString(kMaxTextLength);
        case Shape::Array:
            value = Json::arrayValue;
            for (int left = childCount(); left > 0; --left) value.append(anyValue(input, depth + 1));
            break;
        case Shape::Object:
            value = Json::objectValue;
            for (int left = childCount(); left > 0; --left) {
                const char* key = input.PickValueInArray(kKeys);
                // A key picked twice overwrites its earlier value, so an object can end up with
                // fewer members than `childCount` gave.
                value[key] = anyValue(input, depth + 1);
            }
            break;
    }
    return value;
}

// The results are dropped, since only a crash or an exception counts. The loop needs the sort
// kinds to be consecutive numbers from `SORT_BY_NAME` to `SORT_BY_RARITY_DESC`.
void runQueries() {
    for (int kind = SORT_BY_NAME; kind <= SORT_BY_RARITY_DESC; ++kind) GameData::getHeroListSortedBy(kind);
    gameData.getHeroListNoInteam();
    gameData.getTaskBySort();
    MCardGroup::shareMCardGroup().getGroupArr(gameData.heroList);
    MVip::shareMVip().getVipRmb(gameData.playerData);
}

// The store is global and outlives a run, so it is reset first; otherwise a crash could depend on
// earlier inputs and would not repeat from its own bytes.
void applyAnswers(FuzzedDataProvider& input) {
    resetGameData();
    // The login gets raw text, so that broken JSON is tried too. The text ends at a backslash
    // followed by anything but another backslash, and the bytes behind it drive the updates.
    gameData.createLoginData(input.ConsumeRandomLengthString());
    // Picking an update takes at least one byte, so the loop ends. If that was the last byte, the
    // update receives null.
    while (input.remaining_bytes() > 0) {
        const Update update = input.PickValueInArray(kUpdates);
        update(anyValue(input));
    }
    runQueries();
}

}  // namespace
}  // namespace vaskor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](std::string_view) {});
    FuzzedDataProvider input(data, size);
    vaskor::applyAnswers(input);
    return 0;
}
