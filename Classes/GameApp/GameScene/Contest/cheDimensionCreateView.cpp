/*
 * Lists the gates that can be opened and passes the chosen one to the confirmation. The server's
 * list goes into the shared DimenGateCreate, where the confirmation later looks the gate up again
 * by id. The choice itself travels in gameData.createGateId, and the key count refreshed here is
 * the one that the confirmation checks against the gate's cost.
 */
#include "cheDimensionCreateView.h"

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "GateParts.h"
#include "GateTables.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimeCreateSure.h"

namespace vaskor {
namespace {

constexpr Point kKeyFrameAt{320, 702};
constexpr Point kKeyCountAt{373, 39};  // within the frame
constexpr Rect kListWindow{52, 135, 538, 510};
// Less than a page, so the list has one page, however many gates there are.
constexpr std::size_t kRowCount = 10;

// Within a row.
constexpr Point kBossAt{64, 70};
constexpr Point kCaptionsAt{290, 68};
constexpr Point kNameAt{273, 90};
constexpr Point kKeyCostAt{370, 40};
constexpr Point kDifficultyAt{480, 44};

// The root sprite has no picture; it only holds the parts, which are placed in the row's
// coordinates.
Ref<Sprite> rowContent(const _DimenGateCreateModel& gate) {
    auto content = make<Sprite>();
    addGateBossIcon(*content, gate, kBossAt);
    content->add(picture("创建副本-框内容.png"), kCaptionsAt);
    content->add(label(gate.gate_name, 27), kNameAt);
    content->add(outlinedLabel(std::to_string(gate.need_key), 26, kGateCountColour), kKeyCostAt);
    content->add(picture(gateDifficulty(gate.difficulty).badge), kDifficultyAt);
    return content;
}

}  // namespace

Ref<cheDimensionCreateView> cheDimensionCreateView::create() {
    return makeScreen<cheDimensionCreateView>(VIEW_GATE_CREATE);
}

bool cheDimensionCreateView::GetIn() {
    createInfo("创建副本title.png", backTo(VIEW_GATE_LIST));
    loadSheet("res.fight");
    addKeyCount();
    addEmptyList(kListWindow.origin);
    DataRobot::shareDataRobot().getNewDimenGateList({this, &cheDimensionCreateView::getListFin});
    return true;
}

// Brings playerData.ddr_key into line with the bag before showing it. If the bag holds no such
// item, the count stays as it was.
void cheDimensionCreateView::addKeyCount() {
    for (const auto& item : gameData.propertyList) {
        if (item->property_id == ITEM_DIMENSION_KEY) gameData.playerData.ddr_key = item->num;
    }
    addGateFigure(*add(picture("持有钥匙框.png"), kKeyFrameAt), gameData.playerData.ddr_key, kKeyCountAt);
}

void cheDimensionCreateView::getListFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    // The models must be in place before the list is bound, as pullScrollViewData reads them from
    // there. After a refusal the list just stays empty.
    DimenGateCreate::shareDimenGateCreate().createData(answer["gate_list"]);
    // The row pictures are opened only for gates to show.
    openListSheet();
    list->BindSelector(kListWindow.size, kRowCount, {this, &cheDimensionCreateView::pullScrollViewData});
}

void cheDimensionCreateView::pullScrollViewData(PagedListView& pages, int page) {
    pages.SetCanRollPage(false);
    const auto& gates = DimenGateCreate::shareDimenGateCreate().modelList;
    // The list was bound with the fixed kRowCount, so the real number of gates has to limit the
    // rows here: with 3 gates, only 3 rows are made.
    for (const int index : rowsOfPage(page, gates.size())) {
        const auto row = GLListSprite::create("木板128.png", {this, &cheDimensionCreateView::MenuSel});
        // The tag is the gate's id, not its index, so MenuSel can store it directly.
        row->setTag(gates[index]->gate_id);
        row->setListRect(kListWindow);
        pages.addRow(row, rowContent(*gates[index]));
    }
}

void cheDimensionCreateView::MenuSel(Node& row) {
    GameKit::playClickSound();
    gameData.createGateId = row.tag();
    // Invitees picked for an earlier gate must not carry over to this one. This and the id are set
    // before the confirmation is made, because it reads both while it is being built.
    gameData.gateInviteList.clear();
    replaceWith(cheDimeCreateSure::create());
}

}  // namespace vaskor
