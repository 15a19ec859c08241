// Each list of more than twenty rows either turns to its second page by a sideways drag or keeps to the page
// it shows, as its screen decides: the lists that forbid the swipe never show the rows after their twentieth.
#include <fmt/format.h>

#include "ElitedetailListView.h"
#include "FightHeroView.h"
#include "GameData.h"
#include "Journey.h"
#include "JsonBuilders.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "RewardTables.h"
#include "RiskMainView.h"
#include "ScreenRoutes.h"
#include "cheDimenBattleEndRankingView.h"
#include "engine/Director.h"

namespace vaskor {
namespace {

constexpr int kRows = 25;

struct ListCase {
    std::string name;
    /// Gives the screen more than twenty rows, on the server or in what the game holds.
    std::function<void(Journey&)> fill;
    int viewId;
    bool turns;
    /// Builds the screen, when `Routes::create` of the view id does not.
    std::function<Ref<Node>()> open = nullptr;
};

/// Repeats the records until there are `kRows` of them.
template <class Record>
void grow(Records<Record>& records) {
    ASSERT_FALSE(records.empty());
    const std::size_t first = records.size();
    for (std::size_t index = 0; records.size() < kRows; ++index) records.push_back(records[index % first]);
}

/// Answers `command` with `kRows` rows under `key`, and `extra` beside them.
std::function<void(Journey&)> answerWith(std::string command, std::string key,
                                         std::function<Json::Value(int)> row,
                                         Json::Value extra = Json::Value(Json::objectValue)) {
    return [=](Journey& journey) {
        Json::Value rows(Json::arrayValue);
        for (int number = 1; number <= kRows; ++number) rows.append(row(number));
        Json::Value answer = extra;
        answer["state"] = true;
        answer[key] = rows;
        journey.server().replaceAnswer(command, answer.toStyledString());
    };
}

Json::Value friendRequest(int number) {
    return sandbox::object({{"player_id", number},
                            {"player_nickname", fmt::format("申请者{}", number)},
                            {"state", 0},
                            {"five_e", "金"},
                            {"filesign", "zhaoyun"}});
}

Json::Value contestActivity(int number) {
    return sandbox::object({{"id", fmt::format("{}", 100 + number)},
                            {"name", fmt::format("活动{}", number)},
                            {"top_filesign", "activity_31"}});
}

Json::Value opponent(int number) {
    return sandbox::object({{"id", number},
                            {"player_id", fmt::format("{}", 9000 + number)},
                            {"player_nickname", fmt::format("擂主{}", number)},
                            {"player_level", 10},
                            {"player_fight_val", 100},
                            {"vip_level", 0},
                            {"hero_id", "1"},
                            {"hero_uncommon", "3"},
                            {"hero_level", 10},
                            {"hero_attack", 100},
                            {"hero_name", "赵云"},
                            {"hero_type", 1},
                            {"filesign", "zhaoyun"},
                            {"five_e", "金"},
                            {"ranking", number},
                            {"player_win_time", 0},
                            {"player_lose_time", 0},
                            {"pvp_fight_val", 100},
                            {"pvp_fight_title", "名动一方"},
                            {"enemy", false}});
}

Json::Value gate(int number) {
    return sandbox::object({{"id", number},
                            {"gate_id", number},
                            {"gate_name", fmt::format("秘境{}", number)},
                            {"difficulty", "简单"},
                            {"need_key", 1},
                            {"boss_filesign", "zhaoyun"},
                            {"boss_five_e", "金"},
                            {"boss_uncommon", "3"},
                            {"reward", Json::Value(Json::arrayValue)},
                            {"gate_state", 0},
                            {"createrid", 9000},
                            {"creatername", "门主"},
                            {"join_count", 1},
                            {"explore_expend", 1},
                            {"fight_expend", 1},
                            {"boss_hp_rate", 100}});
}

Json::Value ally(int number) {
    return sandbox::object({{"id", number},
                            {"player_id", 9000 + number},
                            {"player_nickname", fmt::format("助战{}", number)},
                            {"player_level", 10},
                            {"type", 1},
                            {"vip_level", 0},
                            {"five_e", "金"},
                            {"filesign", "zhaoyun"},
                            {"hero_level", 10},
                            {"hero_type", 1}});
}

Json::Value gatePlayer(int number) {
    return sandbox::object({{"level", 10},
                            {"filesign", "zhaoyun"},
                            {"five_e", "金"},
                            {"player_name", fmt::format("侠客{}", number)},
                            {"explore_step_count", 30 - number},
                            {"boss_attack_hp", 1000 - number},
                            {"ranking", number}});
}

/// The ranking of a finished gate that `kRows` players have joined.
Ref<Node> gateRanking() {
    Json::Value answer = sandbox::object({{"state", true}, {"gate_state", -1}});
    for (int number = 1; number <= kRows; ++number) answer["player"].append(gatePlayer(number));
    return cheDimenBattleEndRankingView::create(Answer(answer));
}

/// An activity of `kRows` stages, which the player has chosen.
void chooseAnActivityOfManyStages() {
    auto activity = std::make_shared<ActivityData>();
    activity->id = 101;
    activity->name = "试炼活动";
    for (int number = 1; number <= kRows; ++number) {
        activity->dup.push_back(std::make_shared<ActivityItemData>());
        activity->dup.back()->id = 200 + number;
        activity->dup.back()->name = fmt::format("试炼{}", number);
    }
    gameData.activityList = {activity};
    gameData.activityId = activity->id;
    gameData.activityName = activity->name;
}

/// A login reward for each of `kRows` days, in the table of that tab, whose name the activity hub then shows
/// first.
template <class Table>
std::function<void(Journey&)> loginRewards(Table& table, std::string firstActivity) {
    return [&table, firstActivity](Journey&) {
        Json::Value rows(Json::arrayValue);
        for (int day = 1; day <= kRows; ++day) {
            rows.append(sandbox::object({{"id", day}, {"val", day}, {"reward_type", "金币"}, {"v1", "100"}}));
        }
        table.modelList.clear();
        table.createData(rows);
        gameData.sysData.activity.clear();
        gameData.sysData.activity.push_back(std::make_shared<_SysDataStructActivity>());
        gameData.sysData.activity.back()->name = firstActivity;
    };
}

Ref<Node> activityHubWithItsFirstTab() {
    const auto hub = RiskMainView::create();
    hub->originalView();
    return hub;
}

/// The stages of the first area, which the player has chosen, grown to `kRows`.
void growStages(Records<DupMainItem>& areas, int& chosenArea) {
    ASSERT_FALSE(areas.empty());
    chosenArea = areas.front()->id;
    grow(areas.front()->dup);
}

std::string firstAreaName(const Records<DupMainItem>& areas) {
    return areas.at(0)->name;
}

std::vector<ListCase> everyList() {
    const auto in = [](std::function<void()> edit) { return [=](Journey&) { edit(); }; };
    // clang-format off
    return {
        // Where the screen forbids the swipe, the list keeps to its first twenty rows.
        {"BattlefieldAreas", in([] { grow(gameData.dupList); }), VIEW_BATTLEFIELD, false},
        {"BattlefieldStages", in([] { growStages(gameData.dupList, gameData.fbMainId); }),
         VIEW_BATTLEFIELD_STAGES, false,
         [] { return Routes::createBattlefieldStages(firstAreaName(gameData.dupList)); }},
        {"EliteAreas", in([] { grow(gameData.dupList); }), VIEW_ELITE, false},
        {"ExploreAreas", in([] { grow(gameData.searchDupList); }), VIEW_EXPLORE_AREAS, false},
        {"Formations", in([] { grow(gameData.troopsList); }), VIEW_FORMATIONS, false},
        {"OldFormations", in([] { grow(gameData.troopsList); }), VIEW_OLD_FORMATIONS, false},
        {"Tasks", in([] { grow(gameData.taskList); }), VIEW_TASKS, false},
        {"ContestHub", answerWith("10051", "activity_data", contestActivity), VIEW_CONTEST, false},
        {"Arena", answerWith("10024", "pvp_data", opponent,
                             sandbox::object({{"player_data", sandbox::object({{"ranking", 30}, {"fight_val", 100}})}})),
         VIEW_ARENA, false},
        {"TeamBosses", in([] { grow(gameData.heroList); }), VIEW_TEAM_BOSS_LIST, false},
        {"OpenGates", answerWith("10077", "gate_list", gate), VIEW_GATE_LIST, false},
        {"GatesToOpen", answerWith("10078", "gate_list", gate), VIEW_GATE_CREATE, false},
        {"FriendRequests", answerWith("10047", "friend_data", friendRequest), VIEW_FRIEND_ADD, false},
        {"RechargeOffers", in([] { grow(gameData.reChargeList); }), VIEW_RECHARGE, false},
        {"Allies", answerWith("10004", "friend", ally), VIEW_ALLY_CHOICE, false,
         [] { return FightHeroView::create(VIEW_BATTLEFIELD_STAGES, false); }},
        {"GateRanking", in([] {}), VIEW_GATE_RANKING, false, gateRanking},
        {"ActivityStages", in(chooseAnActivityOfManyStages), VIEW_ACTIVITY_STAGES, false},
        // Bound with one row more than the days, which the row source leaves out.
        {"LoginStreakRewards", loginRewards(MActivityContinueLanding::shareMActivityContinueLanding(), "连续登录"),
         VIEW_ACTIVITIES, false, activityHubWithItsFirstTab},
        {"LoginTotalRewards", loginRewards(MActivityTotalLanding::shareMActivityTotalLanding(), "累计登陆"),
         VIEW_ACTIVITIES, false, activityHubWithItsFirstTab},
        // Where it allows the swipe or leaves it to the page count, the list turns.
        {"ExploreStages", in([] { growStages(gameData.searchDupList, gameData.dup_main_id); }),
         VIEW_EXPLORE_STAGES, true,
         [] { return Routes::createExploreStages(firstAreaName(gameData.searchDupList)); }},
        {"EliteStages", in([] { growStages(gameData.dupList, gameData.eliteMainId); }), VIEW_ELITE_STAGES, true,
         [] { return ElitedetailListView::create(firstAreaName(gameData.dupList)); }},
        {"HeroBag", in([] { grow(gameData.heroList); }), VIEW_BAG_LIST, true},
        {"ItemShop", in([] { grow(gameData.shopList); }), VIEW_ITEM_SHOP, true},
    };
    // clang-format on
}

void PrintTo(const ListCase& list, std::ostream* out) {
    *out << list.name;
}

/// The shown list with the most pages.
Ref<PagedListView> shownList(const Node& node) {
    Ref<PagedListView> found;
    for (const Ref<Node>& child : node.children()) {
        if (!child->visible()) continue;
        auto list = std::dynamic_pointer_cast<PagedListView>(child);
        if (!list) list = shownList(*child);
        if (list && (!found || list->pages() > found->pages())) found = list;
    }
    return found;
}

class PageTurnJourney : public Journey, public testing::WithParamInterface<ListCase> {};

TEST_P(PageTurnJourney, ASidewaysDragTurnsTheListOfMoreThanTwentyRowsOnlyWhereItsScreenAllowsIt) {
    const ListCase& list = GetParam();
    loginAs();
    list.fill(*this);
    MainFrameScene::setContentVIew(list.open ? list.open() : Routes::create(list.viewId));
    wait(1.5);
    const auto shown = shownList(*engine::director().runningScene());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->page(), 0);
    // A list bound as one page shows its first twenty rows; a list that holds all its rows on one page shows
    // them all.
    EXPECT_TRUE(shown->pages() > 1 || shown->rowItems.size() == 20) << shown->pages() << " pages";

    const Rect window{shown->toScreen({}), shown->viewSize()};
    const float y = window.origin.y + window.size.height / 2;
    drag({window.origin.x + window.size.width - 20, y}, {window.origin.x + 20, y});
    wait(1.5);
    EXPECT_EQ(shown->page(), list.turns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, PageTurnJourney, testing::ValuesIn(everyList()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vaskor
