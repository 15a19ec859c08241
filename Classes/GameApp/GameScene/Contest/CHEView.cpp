/*
 * Shows the contest hub as one paged list and leads a tap on a row to the screen behind it.
 * `GetIn` draws the frame and an unbound list, then asks for the activities; rows can appear only
 * once `getListFinish` has stored a good answer and bound the list. Each row carries its kind and
 * its tag, from which `MenuSel` picks the way on.
 */
#include "CHEView.h"

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "ScreenRoutes.h"
#include "Sheets.h"

namespace vaskor {
namespace {

constexpr Point kListAt{50, 140};
constexpr Size kListSize{558, 570};
constexpr Rect kRowClip{50, 140, 538, 570};
constexpr float kRowHeight = 140;

constexpr int kContestActivities = 2;  // the "type" of the activity list

// A row's user data. Its tag cannot tell the kind, since an activity may have any id.
enum class RowKind { Activity, WorldBoss, Gates };

struct Row {
    RowKind kind;
    int tag;
    std::string sign;
};

// Built anew on each call, once for the count at the binding and again for the filling, so the two
// agree only while the activity list stays the same. Three activities give five rows, with the
// world boss at index 3 and the gates at 4.
std::vector<Row> contestRows() {
    std::vector<Row> rows;
    for (const auto& activity : gameData.activityList) {
        rows.push_back({RowKind::Activity, activity->id, activity->top_filesign});
    }
    // `MenuSel` goes by the kind, so an activity whose id happens to be 888 still opens as an
    // activity.
    rows.push_back({RowKind::WorldBoss, 888, "争霸-挑战BOSS"});
    rows.push_back({RowKind::Gates, 999, "争霸-次元之门"});
    return rows;
}

}  // namespace

Ref<CHEView> CHEView::create() {
    return makeScreen<CHEView>(VIEW_CONTEST);
}

bool CHEView::GetIn() {
    createInfo("争霸title.png", backButton({this, [this] { leaveFor(VIEW_MAIN); }}));
    addList(kListAt, "res.fightlist");
    // Only the name is dropped; `activityId` stays, and `goAct` reads it.
    gameData.activityName.clear();
    DataRobot::shareDataRobot().getActiveList(kContestActivities, {this, &CHEView::getListFinish});
    return true;
}

void CHEView::addList(Point at, const std::string& sheet) {
    GLRes::loadRes("res.list.rzp");
    addEmptyList(at);
    list->loadRes(sheet + ".plist", sheet + ".png");
}

void CHEView::addEmptyList(Point at) {
    list = add(PagedListView::create(), at, 1);
}

void CHEView::openListSheet() {
    loadSheet("res.list");
    list->loadRes("res.list.plist", "res.list.png");
}

void CHEView::getListFinish(const Answer& answer) {
    // A bad answer ends here with the list unbound, so the two fixed rows do not appear either.
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    // Has to come before the binding, whose row count is taken from these records.
    gameData.createActivity(answer["activity_data"]);
    list->BindSelector(kListSize, contestRows().size(), {this, &CHEView::pullScrollViewData});
}

void CHEView::pullScrollViewData(PagedListView& pages, int page) {
    pages.SetCanRollPage(false);
    pages.setItemHeight(kRowHeight);
    const std::vector<Row> rows = contestRows();
    for (const int index : rowsOfPage(page, rows.size())) {
        const auto row = GLListSprite::create(rows[index].sign + ".png", {this, &CHEView::MenuSel});
        row->setTag(rows[index].tag);
        row->setUserData(rows[index].kind);
        row->setListRect(kRowClip);
        pages.addRow(row);
    }
}

void CHEView::MenuSel(Node& row) {
    GameKit::playClickSound();
    switch (row.userData<RowKind>()) {
        case RowKind::WorldBoss: replaceWith(Routes::createWorldBoss()); break;
        case RowKind::Gates: goTo(VIEW_GATE_LIST); break;
        case RowKind::Activity:
            goView(row.tag());
            GetOut();
            break;
    }
}

void CHEView::goView(int activityId) {
    GameKit::playClickSound();
    // The id and the name change together, and only when the activity is known.
    if (const auto activity = findById(gameData.activityList, activityId)) {
        gameData.activityId = activityId;
        gameData.activityName = activity->name;
    }
    viewLayer.add(Routes::create(VIEW_ACTIVITY_STAGES));
}

void CHEView::goAct() {
    goView(gameData.activityId);
    GetOut();
}

}  // namespace vaskor
