/*
 * Lists the dimension gates and leads from a tapped row to the matching gate screen. GetIn puts up
 * the header and an empty list and asks the server for the gates; getListFin stores them in the
 * shared DimenGateData table and binds the list, which then builds its rows from that table
 * through pullScrollViewData. A row carries its gate's id as its tag, and that tag is what MenuSel
 * sends to the server. The answer about that one gate decides which screen replaces the list.
 */
#include "cheDimensionView.h"

#include <fmt/core.h>

#include <map>

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "GateParts.h"
#include "GateTables.h"
#include "HubLayers.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimenBattleBeginView.h"
#include "cheDimenBattleEndView.h"
#include "cheDimensionCreateView.h"

namespace vaskor {
namespace {

constexpr Point kListAt{30, 135};
constexpr Size kListSize{583, 570};
constexpr Rect kRowClip{52, 135, 538, 570};
// Less than a page, so the list has one page, however many gates there are.
constexpr std::size_t kRowCount = 10;

// Within a row.
constexpr Point kBossAt{74, 84};
constexpr Point kCaptionsAt{350, 80};
constexpr Point kNameAt{176, 104};
constexpr Point kStampAt{480, 125};
constexpr Point kCreatorAt{322, 78};
constexpr Point kDifficultyAt{530, 80};
constexpr Point kHealthAt{273, 38};
constexpr Point kExploreCostAt{400, 38};
constexpr Point kFightCostAt{525, 38};
constexpr Color kValueColour{83, 233, 255};

// A state without an entry here gives a row without a stamp. The lookup needs the `contains` test
// before it, because `at` throws on a missing key.
const std::map<int, const char*> kStateStamps{
    {GATE_STATE_EXPLORING, "次元之门-探险.png"},
    {GATE_STATE_BOSS, "次元之门-BOSS战.png"},
    {GATE_STATE_FINISHED, "次元之门-结束.png"},
};

// Builds what lies on top of a row. The row's background is chosen separately in
// pullScrollViewData, from the same difficulty table that gives the badge here.
Ref<Sprite> rowContent(const _DimenGateDataModel& gate) {
    auto content = make<Sprite>();
    const auto addValue = [&](std::string text, Point at) {
        content->add(label(std::move(text), 22, kValueColour), at);
    };
    addGateBossIcon(*content, gate, kBossAt);
    content->add(picture("次元之门-框内容.png"), kCaptionsAt);
    content->add(label(gate.gate_name, 27), {.at = kNameAt, .anchor = kLowerLeft});
    if (kStateStamps.contains(gate.gate_state))
        content->add(picture(kStateStamps.at(gate.gate_state)), kStampAt);
    addValue(gate.creatername, kCreatorAt);
    content->add(picture(gateDifficulty(gate.difficulty).badge), kDifficultyAt);
    addValue(fmt::format("{}%", gate.boss_hp_rate), kHealthAt);
    addValue(std::to_string(gate.explore_expend), kExploreCostAt);
    addValue(std::to_string(gate.fight_expend), kFightCostAt);
    return content;
}

}  // namespace

Ref<cheDimensionView> cheDimensionView::create() {
    return makeScreen<cheDimensionView>(VIEW_GATE_LIST);
}

bool cheDimensionView::GetIn() {
    createInfo("次元之门title.png", backTo(VIEW_CONTEST),
               navButton("创建按钮", {this, &cheDimensionView::createSel}));
    // Cleared when the screen opens, before any answer, so a refused list request does not bring
    // the flag back.
    gameData.new_ddr = false;
    addEmptyList(kListAt);
    DataRobot::shareDataRobot().getDimenGateList({this, &cheDimensionView::getListFin});
    return true;
}

void cheDimensionView::onEnter() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    CHEView::onEnter();
}

void cheDimensionView::createSel() {
    replaceWith(cheDimensionCreateView::create());
}

// The table is filled before the selector is bound, because the selector reads its rows from the
// table. A refusal leaves the empty list from GetIn on the screen.
void cheDimensionView::getListFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    DimenGateData::shareDimenGateDataCreate().createData(answer["gate_list"]);
    // The row pictures are opened only for gates to show.
    loadSheet("res.fight");
    openListSheet();
    list->BindSelector(kListSize, kRowCount, {this, &cheDimensionView::pullScrollViewData});
}

void cheDimensionView::pullScrollViewData(PagedListView& pages, int page) {
    pages.SetCanRollPage(false);
    // The count bound in getListFin is a fixed one, so the true number of gates enters here,
    // through rowsOfPage.
    const auto& gates = DimenGateData::shareDimenGateDataCreate().modelList;
    for (const int index : rowsOfPage(page, gates.size())) {
        const _DimenGateDataModel& gate = *gates[index];
        const auto row =
            GLListSprite::create(gateDifficulty(gate.difficulty).row, {this, &cheDimensionView::MenuSel});
        row->setTag(gate.gate_id);
        row->setListRect(kRowClip);
        pages.addRow(row, rowContent(gate));
    }
}

// The gate may have moved on since the list was loaded, for instance from exploring to its boss,
// so its state is asked for again instead of being read from the table.
void cheDimensionView::MenuSel(Node& row) {
    DataRobot::shareDataRobot().getDimenState(row.tag(), {this, &cheDimensionView::getDimenStateFin});
}

void cheDimensionView::getDimenStateFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    // Exploring and boss fight share one screen, which gets the answer through updateInfo after it
    // has taken this screen's place; the result screen gets it on creation. For a state outside
    // these three the list simply stays.
    switch (answer["gate_state"].integer()) {
        case GATE_STATE_EXPLORING:
        case GATE_STATE_BOSS: replaceWith(cheDimenBattleBeginView::create())->updateInfo(answer); break;
        case GATE_STATE_FINISHED: replaceWith(cheDimenBattleEndView::create(answer)); break;
        default: break;
    }
}

}  // namespace vaskor
