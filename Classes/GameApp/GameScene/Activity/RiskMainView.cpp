#include "RiskMainView.h"

#include <fmt/core.h>

#include <algorithm>

#include "GameData.h"
#include "RewardListTabs.h"
#include "RiskActivitiesGiftBag.h"
#include "RiskActivitiesGiftBagGet.h"
#include "RiskFirstCharge.h"
#include "RiskInvitationView.h"
#include "RiskLuckyLotteryView.h"
#include "RiskTurnTable.h"
#include "RiskVipView.h"
#include "Sheets.h"
#include "Widgets.h"
#include "WorshipTabs.h"

namespace vaskor {
namespace {

constexpr int kTopPanelTag = 199;
constexpr Rect kStripWindow{46, 10, 550, 95};
constexpr Point kFirstTabAt{47.5, 47.5};
constexpr float kTabPitch = 100;
constexpr int kWholeTabsShown = 5;
constexpr Size kBackgroundSize{640, 920};
constexpr Point kTitleAt{320, 42};

template <class View>
Ref<Node> build() {
    return View::create();
}

// The server's list names a tab in two places: in the strip, and as the first entry, which chooses the
// content that the hub opens with.
struct Tab {
    int id;
    std::string_view stripName;  // empty for a tab that is not in the strip
    std::string_view firstName;
    std::string_view button;  // the stem of the strip's pictures
    std::string_view title;
    Ref<Node> (*create)();
};

constexpr Tab kTabs[] = {
    {ACTIVITY_VIP, "VIP", "VIP", "VIP专区", "活动VIP专区", build<RiskVipView>},
    {ACTIVITY_LEVEL_REWARDS, "冲级活动", "冲级活动", "冲击活动", "冲级活动", build<RiskUpgradeActivateView>},
    {ACTIVITY_LOGIN_STREAK, "连续登陆", "连续登录", "连续登录", "连续登录", build<RiskLoginAgainView>},
    {ACTIVITY_LOGIN_TOTAL, "", "累计登陆", "", "累计登录", build<RiskLoginCountView>},
    {ACTIVITY_LUCKY_DRAW, "幸运抽奖", "幸运抽奖", "幸运抽奖", "幸运抽奖", build<RiskLuckyLotteryView>},
    {ACTIVITY_WORSHIP_STAMINA, "体力恢复", "体力恢复", "参拜体力诸神", "参拜体力诸神",
     build<RiskSeeTiliGodView>},
    {ACTIVITY_WORSHIP_WAR_WILL, "战意恢复", "战意恢复", "参拜战斗圣佛", "参拜战斗圣佛",
     build<RiskSeePkGodView>},
    {ACTIVITY_INVITATION, "邀请有礼", "邀请有礼", "邀请有礼", "邀请有礼", build<RiskInvitationView>},
    {ACTIVITY_FIRST_RECHARGE, "首充奖励", "首充奖励", "首充奖励", "首充奖励", build<RiskFirstCharge>},
    {ACTIVITY_GIFT_BAG, "活动礼包", "活动礼包", "活动礼包", "活动礼包", build<RiskActivitiesGiftBag>},
    {ACTIVITY_GIFT_CODE, "领取礼包", "领取礼包", "领取礼包", "领取礼包", build<RiskActivitiesGiftBagGet>},
    {ACTIVITY_LUCKY_WHEEL, "幸运转盘", "幸运转盘", "幸运转盘", "幸运转盘", build<RiskTurnTable>},
};

// The tabs that open the recharge screen, and so the only ones that its way back builds again. A refusal that
// comes after its tab has gone shows nothing, so no other tab can be named on that way.
constexpr int kRechargeTabs[] = {ACTIVITY_VIP,
                                 ACTIVITY_LUCKY_DRAW,
                                 ACTIVITY_WORSHIP_STAMINA,
                                 ACTIVITY_WORSHIP_WAR_WILL,
                                 ACTIVITY_FIRST_RECHARGE,
                                 ACTIVITY_LUCKY_WHEEL};

template <class Key>
const Tab* findTab(Key Tab::*field, std::type_identity_t<Key> key) {
    const auto tab = std::ranges::find(kTabs, key, field);
    return tab == std::end(kTabs) ? nullptr : tab;
}

// Servers spell the consecutive logins both ways, in either place; read by one spelling only, the other
// would open the VIP tab or leave the strip without its tab.
const Tab* findNamed(std::string_view Tab::*field, std::string_view name) {
    if (name == "连续登陆" || name == "连续登录") return findTab(&Tab::id, ACTIVITY_LOGIN_STREAK);
    return findTab(field, name);
}

}  // namespace

Ref<RiskMainView> RiskMainView::create() {
    return makeScreen<RiskMainView>(VIEW_ACTIVITIES);
}

Ref<Sprite> RiskMainView::setTitle(int id) {
    const Tab* tab = findTab(&Tab::id, id);
    if (!tab) return nullptr;
    auto title = picture(fmt::format("{}title.png", tab->title));
    title->setPosition(kTitleAt);
    return title;
}

bool RiskMainView::GetIn() {
    loadSheet("res.activity");
    setUpMenuEnabled(false);
    setbelowMenuVisible(true);
    addStrip();
    add(make<ColorLayer>(kBlack, kBackgroundSize));
    content_ = add(make<Layer>(), {.z = 10});
    return true;
}

void RiskMainView::onExit() {
    // The next screen is built by now: it has dropped the other feature sheets and still needs its own, which
    // its rows and later parts are cut from. So only this screen's sheet goes.
    GLRes::unloadAllTexture();
    GLRes::unloadPlist("res.activity.rzp", "res.activity.plist", "res.activity.png");
    GlobalView::onExit();
}

void RiskMainView::addStrip() {
    const auto panel = picture("活动-顶部1.png");
    const Point panelAt{kScreenCentre.x, kDesignSize.height - panel->height() / 2};
    add(panel, {.at = panelAt, .z = 1, .tag = kTopPanelTag});

    const auto row = make<Layer>();
    for (const auto& activity : gameData.sysData.activity) {
        const Tab* tab = findNamed(&Tab::stripName, activity->name);
        if (!tab || tab->stripName.empty()) continue;
        const auto normal = fmt::format("活动选择-{}1.png", tab->button);
        const auto chosen = fmt::format("活动选择-{}2.png", tab->button);
        const Point at = kFirstTabAt + Point{kTabPitch * tabButtons_.size(), 0};
        tabButtons_.push_back(
            row->add(GLSprite::create(normal, chosen, chosen, {this, &RiskMainView::MenuSel}),
                     {.at = at, .tag = tab->id}));
    }
    row->setSize({kTabPitch * tabButtons_.size(), kStripWindow.size.height});
    strip_ = panel->add(ScrollView::create(kStripWindow.size, ScrollView::Axis::Horizontal, row),
                        kStripWindow.origin);
}

void RiskMainView::originalView() {
    const auto& activities = gameData.sysData.activity;
    const Tab* first = activities.empty() ? nullptr : findNamed(&Tab::firstName, activities.front()->name);
    const int id = first ? first->id : ACTIVITY_VIP;
    gameData.riskViewId = id;
    setConentView(id);
    highlight(tabOf(id));
}

// The current content id stays as it was, so a tap on the highlighted tab builds it once more.
void RiskMainView::returnViewSel() {
    const int id = gameData.riskViewId;
    highlight(tabOf(id));
    scrollToTab(id);
    content_->removeAllChildren();
    if (std::ranges::find(kRechargeTabs, id) != std::end(kRechargeTabs)) buildContent(id);
}

void RiskMainView::MenuSel(Node& tab) {
    highlight(&tab);
    gameData.riskViewId = tab.tag();
    setConentView(tab.tag());
}

void RiskMainView::setConentView(int id) {
    if (id == contentId_) return;
    contentId_ = id;
    buildContent(id);
}

const Node* RiskMainView::tabOf(int id) const {
    const auto tab = std::ranges::find(tabButtons_, id, &Node::tag);
    return tab == tabButtons_.end() ? nullptr : tab->get();
}

void RiskMainView::highlight(const Node* chosen) {
    for (const auto& tab : tabButtons_) tab->setEnable(tab.get() != chosen);
}

void RiskMainView::scrollToTab(int id) {
    const auto count = std::ssize(tabButtons_);
    const auto index = std::ranges::find(tabButtons_, id, &Node::tag) - tabButtons_.begin();
    const bool nearTheEnd = count >= kWholeTabsShown && index > count - kWholeTabsShown;
    const float scrolled = nearTheEnd ? kTabPitch * count - kStripWindow.size.width : kTabPitch * index;
    strip_->setOffset({-scrolled, 0});
}

void RiskMainView::buildContent(int id) {
    content_->removeAllChildren();
    if (const Tab* tab = findTab(&Tab::id, id)) content_->add(tab->create());
}

}  // namespace vaskor
