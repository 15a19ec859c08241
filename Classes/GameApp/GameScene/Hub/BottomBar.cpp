/*
 * Adds the background, the tab menu and the news icon to the hub as separate nodes, so showing or
 * hiding the bar has to reach each of them. All tabs share one handler and are told apart by their
 * tag, the id of the view they lead to.
 */
#include "BottomBar.h"

#include "GameData.h"
#include "GaugeButton.h"
#include "ViewIds.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr int kFrameZ = 4;
constexpr int kMenuZ = 10;
constexpr Point kFrameAt{kScreenCentre.x, 0};
constexpr Point kMainButtonAt{319, 78};
constexpr Point kNewIconAt{580, 100};

struct Tab {
    int viewId;
    ButtonArt art;
    Point at;
};

constexpr Tab kTeamTab{VIEW_TEAM, {"队伍按钮1.png", "队伍按钮2.png"}, {61, 64}};
constexpr Tab kTabsAfterMain[] = {
    {VIEW_BAG, {"背包按钮1.png", "背包按钮2.png"}, {171, 62}},
    {VIEW_STORE, {"商店按钮1.png", "商店按钮2.png"}, {467, 62}},
    {VIEW_SOCIAL, {"社交按钮1.png", "社交按钮2.png"}, {579, 63}},
};

}  // namespace

BottomBar::BottomBar(Node& hub, const Handler& onTab) : belowMenu(addMenu(hub, kMenuZ)) {
    downbg = hub.add(picture("大底框下.png"), {.at = kFrameAt, .z = kFrameZ, .anchor = kLowerCentre});
    newicon = hub.add(picture("新提示.png"), kNewIconAt, kMenuZ);
    newicon->run(blinking(0.6f, 0.3f));

    // Where two tabs overlap, the earlier one takes the tap.
    const auto addTab = [&](const Tab& tab) {
        belowMenu->add(button(tab.art, onTab), {.at = tab.at, .tag = tab.viewId});
    };
    addTab(kTeamTab);
    // Added second on purpose of order: it yields to the team tab where they overlap, but wins
    // over the three that follow.
    mainButton_ = belowMenu->add(GaugeButton::getMainBtn(onTab), {.at = kMainButtonAt, .tag = VIEW_MAIN});
    for (const Tab& tab : kTabsAfterMain) addTab(tab);
}

void BottomBar::setVisible(bool visible) {
    belowMenu->setVisible(visible);
    downbg->setVisible(visible);
    setNewIconVisible(visible && gameData.new_friend);
}

void BottomBar::refresh() {
    mainButton_->refresh();
}

void BottomBar::updateNewIcon() {
    const bool news = gameData.new_friend || gameData.new_stone || gameData.new_phy;
    // The icon is the hub's child, not the menu's, so without the second test news would make it
    // blink where no bar is shown.
    setNewIconVisible(news && belowMenu->visible());
}

}  // namespace vaskor
