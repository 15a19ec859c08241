/*
 * Lists the stages of the activity chosen in gameData and takes the player from a stage to the
 * choice of an ally. GetIn binds the list to a callback that fills it with rows, and each row
 * carries the stage id and a flag for MenuSel. A tap that passes the checks writes the stage into
 * gameData before NextView replaces the screen.
 */
#include "activityDetailsView.h"

#include <fmt/core.h>

#include "EntryChecks.h"
#include "FightHeroView.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "ReturnPaths.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 130, 538, 570};

// In a row
constexpr Point kBadgeAt{20, 60};
constexpr Point kNameAt{20, 40};
constexpr Point kCostAt{515, 70};
constexpr Point kChallengesAt{515, 36};
constexpr Color kCostColour{255, 30, 0};

// Looked up afresh on each call, so it follows gameData.activityId; callers must handle null for
// an id that is not in the list.
Ref<ActivityData> chosenActivity() {
    return findById(gameData.activityList, gameData.activityId);
}

// Here player_join_times is the number of challenges left: 2 with a join_times of 3 reads
// "可挑战次数:2/3". A join_times of 0 or less means no limit, and the line is left out.
Ref<Node> rowContent(const ActivityItemData& stage) {
    auto content = make<Node>();
    content->add(shadowLabel(stage.name, 32, kWhite, kMiddleLeft), kNameAt);
    content->add(shadowLabel(fmt::format("战意:{}", stage.phy_strength), 26, kCostColour, kMiddleRight),
                 kCostAt);
    if (stage.join_times > 0) {
        const auto left = fmt::format("可挑战次数:{}/{}", stage.player_join_times, stage.join_times);
        content->add(shadowLabel(left, 26, kGreen, kMiddleRight), kChallengesAt);
    }
    return content;
}

}  // namespace

Ref<activityDetailsView> activityDetailsView::create() {
    return makeScreen<activityDetailsView>(VIEW_ACTIVITY_STAGES);
}

bool activityDetailsView::GetIn() {
    createInfo("", backButton({this, &activityDetailsView::returnSel}));
    createTitleNameLabel(gameData.activityName);
    // Sheets are loaded after createInfo because that call releases the feature packs,
    // "res.activity" among them.
    loadSheet("res.activity");
    loadSheet("res.bag");
    addList(kListWindow.origin);
    list->setZ(10);
    // Without the activity the list is left unbound, but the screen still opens with its title and
    // back button.
    if (const auto activity = chosenActivity()) {
        list->BindSelector(kListWindow.size, activity->dup.size(),
                           {this, &activityDetailsView::pullScrollViewDataForactivityDetails});
    }
    return true;
}

void activityDetailsView::onEnter() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    CHEView::onEnter();
}

// The page number is ignored, since all stages go into one list that does not turn pages.
void activityDetailsView::pullScrollViewDataForactivityDetails(PagedListView& pages, int) {
    pages.SetCanRollPage(false);
    const auto activity = chosenActivity();
    if (!activity) return;
    for (const auto& stage : activity->dup) {
        const auto row = GLListSprite::create(kListRow.normal, {this, &activityDetailsView::MenuSel});
        row->setTag(stage->id);
        // Must stay a bool, the type that MenuSel reads back. 0 left of 3 gives false and the tap
        // is refused; 0 of 0 gives true, as there is no limit.
        row->setUserData(stage->player_join_times > 0 || stage->join_times <= 0);
        row->add(picture("开启中.png"), {.at = kBadgeAt, .anchor = kLowerLeft});
        pages.addRow(row, rowContent(*stage));
    }
}

void activityDetailsView::MenuSel(Node& row) {
    if (!row.userData<bool>()) return MessageBox::ConMsg("提示", "挑战次数已达到最大值!");
    gameData.activityDupId = row.tag();

    const auto activity = chosenActivity();
    if (const auto stage = activity ? findById(activity->dup, row.tag()) : nullptr) {
        if (!hasWarWill(stage->phy_strength)) return;
        preViewIDForCheDimen = 0;
        if (!mayEnter(*this, VIEW_ACTIVITY_LIST)) {
            // Also when the leadership is what failed.
            preViewIDForSale = VIEW_ACTIVITY_LIST;
            return;
        }
        // Stored only after the war will and entry checks, so a tap that they refuse leaves the
        // previous scene and title in place.
        gameData.battleSceneFilesign = stage->scene_filesign;
        gameData.battleTitle = stage->name;
    }
    NextView();
}

void activityDetailsView::returnSel() {
    GameKit::playClickSound();
    goTo(VIEW_CONTEST);
}

void activityDetailsView::NextView() {
    GameKit::playClickSound();
    // If the ally screen comes back null, replaceWith keeps this one on display.
    replaceWith(FightHeroView::create(VIEW_ACTIVITY_STAGES, true));
}

}  // namespace vaskor
