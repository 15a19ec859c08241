// A list of more than twenty rows can be turned to its second page by a sideways drag, even where its screen
// forbids the swipe: otherwise row 21 and those after it could never be reached. The lists that are meant to
// show only their first twenty rows, on one page, keep to that.
#include <fmt/format.h>

#include <set>

#include "Journey.h"
#include "JsonBuilders.h"
#include "ViewIds.h"

namespace vaskor {
namespace {

constexpr int kRows = 25;

struct ListCase {
    std::string name;
    /// The command whose answer fills the list.
    std::string command;
    std::function<Json::Value(int)> row;
    std::string rowsKey;
    std::vector<std::string> doors;
    int viewId;
    /// What only the second page shows; when empty, the rows' names begin with `prefix`.
    std::string lastRows;
    std::string prefix;
    /// False for a list that shows only its first twenty rows.
    bool turns = true;
};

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

std::vector<ListCase> listsOfMoreThanAPage() {
    // clang-format off
    return {
        // The contest hub: 20 activities, then its boss and gate rows on the second page.
        {"ContestHub", "10051", contestActivity, "activity_data", {"争霸按钮"}, VIEW_CONTEST, "争霸-次元之门"},
        // Only the first twenty requests are seen; answering one brings the next up.
        {"FriendRequests", "10047", friendRequest, "friend_data", {"社交按钮", "社交-添加好友"}, VIEW_FRIEND_ADD,
         "", "申请者", false},
        {"Arena", "10024", opponent, "pvp_data", {"擂台1.png"}, VIEW_ARENA, "", "擂主"},
        // Bound with one page's worth of rows: only the first twenty gates appear.
        {"OpenGates", "10077", gate, "gate_list", {"争霸按钮", "争霸-次元之门"}, VIEW_GATE_LIST, "", "秘境", false},
        {"GatesToOpen", "10078", gate, "gate_list", {"争霸按钮", "争霸-次元之门", "创建按钮"}, VIEW_GATE_CREATE,
         "", "秘境", false},
    };
    // clang-format on
}

void PrintTo(const ListCase& list, std::ostream* out) {
    *out << list.name;
}

class PageTurnJourney : public Journey, public testing::WithParamInterface<ListCase> {
protected:
    /// The names that scrolling the shown page brings into sight.
    std::set<std::string> namesOnThePage() {
        std::set<std::string> names;
        for (int step = 0; step < 12; ++step) {
            wait(0.5);
            for (const std::string& text : texts()) {
                if (text.starts_with(GetParam().prefix)) names.insert(text);
            }
            drag({320, 250}, {320, 450});
        }
        return names;
    }
};

TEST_P(PageTurnJourney, ASidewaysDragShowsTheRowsAfterTheTwentiethUnlessTheListHoldsOnlyTwenty) {
    const ListCase& list = GetParam();
    Json::Value rows(Json::arrayValue);
    const int count = list.lastRows.empty() ? kRows : 20;
    for (int number = 1; number <= count; ++number) rows.append(list.row(number));
    Json::Value answer = sandbox::object({{"state", true}, {list.rowsKey, rows}});
    if (list.viewId == VIEW_ARENA)
        answer["player_data"] = sandbox::object({{"ranking", 30}, {"fight_val", 100}});
    server().replaceAnswer(list.command, answer.toStyledString());
    loginAs();
    for (const std::string& door : list.doors) press(door);
    expectView(list.viewId);
    wait(1.5);

    const std::set<std::string> first = namesOnThePage();
    if (!list.lastRows.empty()) EXPECT_FALSE(shows(list.lastRows));
    drag({550, 400}, {100, 400});
    wait(1.5);
    if (!list.lastRows.empty()) {
        expect(list.lastRows);
        return;
    }
    std::set<std::string> all = namesOnThePage();
    EXPECT_EQ(first.size(), 20u);
    all.insert(first.begin(), first.end());
    EXPECT_EQ(all.size(), list.turns ? static_cast<std::size_t>(kRows) : 20u);
}

INSTANTIATE_TEST_SUITE_P(Lists, PageTurnJourney, testing::ValuesIn(listsOfMoreThanAPage()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vaskor
