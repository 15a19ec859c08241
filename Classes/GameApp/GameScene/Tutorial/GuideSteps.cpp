/*
 * Turns a GuideStep into what the player sees. The table kScript gives a step one of three looks:
 * a text, a highlighted copy of a button, or a function of its own. buildGuideStep() finds the
 * row, and the build() overload for its kind draws it, or returns false when the step cannot be
 * shown. A text leads on by itself, while a highlight runs the real screen's handler and leaves
 * the next step to the reports in Guide. BeginnersGuide is asked whether a step is stuck, and
 * offers the skip to the end.
 */
#include "GuideSteps.h"

#include <algorithm>
#include <variant>

#include "FBView.h"
#include "FBdetailListView.h"
#include "FightHeroView.h"
#include "FullPage.h"
#include "GameData.h"
#include "GuideCopies.h"
#include "GuideKit.h"
#include "HeroEvolveView.h"
#include "HeroUpgradeView.h"
#include "MainFrameScene.h"
#include "MainHeroView.h"
#include "MainView.h"
#include "PullCardView.h"
#include "SearchView.h"
#include "SelectMemberView.h"
#include "Sheets.h"
#include "StoreMainView.h"
#include "SureFormationView.h"
#include "Widgets.h"
#include "bagView.h"
#include "cardDetailView.h"
#include "heroView.h"
#include "storeMoneyGetCard.h"
#include "storeView.h"
#include "taskView.h"

namespace vaskor {
namespace {

using namespace GuideKit;
using enum GuideStep;

// ---- The kinds of step ----

// A text in the dialogue box; a tap anywhere leads on.
struct Info {
    const char* text;
    // Shown through BeginnersGuide::show(next), on the screen of this step, so a highlight that
    // follows a text needs that screen to be the one with its button.
    GuideStep next;
    int z = Z_GUIDE;
};

// A copy of one button of the screen, which runs the real handler, and the pointer beside it.
struct Highlight {
    // Used only when `copy` is null, so a row fills in one of the two.
    ButtonArt art{};
    Ref<MenuItem> (*copy)(Node& screen) = nullptr;  // in place of `art`
    // A place on the overlay, not within the screen: it has to be matched by hand to where the
    // real button is drawn.
    Point at;
    // Goes on the copy, which the real handler receives as its sender; the exploration button, for
    // instance, carries VIEW_EXPLORE. Left out where the step needs none or the copy function has
    // set its own.
    std::optional<int> tag{};
    // A function that makes the handler, because the table is written without any screen at hand;
    // build() calls it with the screen of the moment.
    Handler (*handler)(Node& screen);
    Finger finger;
    const char* sheet = nullptr;  // that holds the pictures, unless it is always loaded
    float delay = 0;              // for which the overlay stays hidden
    int z = Z_GUIDE;
};

// Anything else.
using Special = bool (*)(Node* screen);

// Screen is deduced from the pointer to member, and the cast gives null when the screen at hand is
// not of that class. build() sees the empty handler and refuses the step.
template <class Screen, class... Args>
Handler bindTo(Node& screen, void (Screen::*handler)(Args...)) {
    return {dynamic_cast<Screen*>(&screen), handler};
}

// For handlers that belong to no object. Any screen will do, so unlike the version above there is
// no cast that could come out empty.
Handler bindTo(Node& screen, void (*handler)(Node&)) {
    return {&screen, handler};
}

// The real handler on that screen; empty when the screen is of another class.
template <auto kHandler>
Handler real(Node& screen) {
    // The kind of kHandler picks the overload: a pointer to member goes to the template, a plain
    // or static function to the other. Each use of real<> is thus an ordinary function that a
    // table row can hold as a pointer.
    return bindTo(screen, kHandler);
}

// Needs no screen, so a text can be built with a null one. The successor is copied into the
// handler: a tap on welcomeForMainView, for instance, shows intoSearchViewForMainViewInfoLayer.
bool build(const Info& info, Node*) {
    createInfoLayer(info.text, Handler::unbound([next = info.next] { BeginnersGuide::show(next); }), info.z);
    return true;
}

// The dialog after a refusal can lead away from the screen, and some refusals never end.
Handler withWayOut(Handler handler) {
    // The wrapper is unbound, so it still runs when the real handler's screen is gone, and can
    // then lead the player out instead of leaving the overlay to block the game.
    return Handler::unbound([handler = std::move(handler)](Node& copy) {
        // build() saw a live screen, but that may have closed before the tap, so the target is
        // asked for again now. A step that has failed too often is given up here as well, before
        // the handler could be refused once more.
        if (!handler.target() || BeginnersGuide::stuck()) return BeginnersGuide::skipToEnd();
        // The copy is handed on as the sender, with its tag and user data, in place of the real
        // button.
        handler(copy);
    });
}

// Everything that can fail comes before createOverlay(): the overlay takes every touch, so one
// without a working button would lock the game. After a false return no overlay has been added.
bool build(const Highlight& highlight, Node* screen) {
    if (!screen) return false;
    const Handler handler = highlight.handler(*screen);
    if (!handler) return false;
    if (highlight.sheet) loadSheet(highlight.sheet);
    const auto copy = highlight.copy ? highlight.copy(*screen) : button(highlight.art, {});
    // A copy of a record without its pictures has no area to tap.
    if (!copy || copy->size().empty()) return false;
    copy->setHandler(withWayOut(handler));

    const auto layer = createOverlay(highlight.z);
    layer->addSubMenu()->add(copy, {.at = highlight.at, .tag = highlight.tag});
    createFinger(*layer, highlight.finger);
    // Even hidden, the overlay takes the touches, so the player waits with the screen locked.
    // checkCloseBtnForIngotLotteryForStore waits 7 seconds this way, chooseHeroForSelectMemberView
    // 0.2.
    if (highlight.delay > 0) {
        layer->setVisible(false);
        layer->run(act::sequence({act::delay(highlight.delay), act::show()}));
    }
    return true;
}

bool build(Special special, Node* screen) {
    return special(screen);
}

// ---- The special steps ----

// Blocks nothing: the player explores with the real button, and only the ways off the screen are closed.
// A refused step shows it again, until the exploration is taken to be impassable.
bool hintAtExploring(Node* screen) {
    auto* exploration = dynamic_cast<SearchView*>(screen);
    // The cast also turns away a null screen. Once the step is taken to be impassable, no further
    // hint is laid out and the caller gets false.
    if (!exploration || BeginnersGuide::stuck()) return false;
    // The hint shown before this one hangs on the same screen; without this a second pointer would
    // be laid over it.
    exploration->removeChildByTag(TAG_GUIDE_OVERLAY);
    exploration->returnButton->setTouch(false);
    exploration->heroMenu->setEnabled(false);
    setUpMenuEnabled(false);

    loadPictures();
    // A plain layer on the exploration screen instead of createOverlay(), so the real button below
    // stays in reach. It shares the tag, but overlay() looks among the hub's children and does not
    // find it.
    const auto hint = exploration->add(make<ColorLayer>(kTransparent), {.z = 10, .tag = TAG_GUIDE_OVERLAY});
    createFinger(*hint, {{300, 240}, POINT_DOWN});
    return true;
}

bool hintAtMovingCards(Node*) {
    // One blink takes 0.5 + 0.5 seconds, so three of them fill the 3 seconds after which the next
    // step starts. The repeat count and the timer have to be changed together.
    const Action blink = act::sequence({act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 255)});
    // This overlay gets no button: taps are swallowed until the timer ends the step.
    const auto layer = createOverlay(Z_GUIDE);
    layer->add(picture("移动卡片.png"), Point{331.5, 456})
        ->run(act::sequence({act::repeat(blink, 3), act::hide()}));
    layer->after(3, [] { BeginnersGuide::show(intoBattleViewForSureInfoLayerForMationView); });
    return true;
}

bool showElementChart(Node*) {
    const auto layer = createOverlay(Z_GUIDE);
    layer->add(picture("教学五行.jpg"), kScreenCentre);
    // The tap leads to the add-ally dialog instead of a following step;
    // Guide::addAllyDialogShown() starts that one when the dialog is up.
    createLayerBtn(*layer, [] {
        // Without an ally there is nobody to offer, and the dialog that carries the script on
        // would have nothing to show, so the tutorial goes to its end.
        if (gameData.fightingFriendList.empty()) return BeginnersGuide::skipToEnd();
        MainFrameScene::addFightFriend(nullptr, BATTLE_KIND_DUNGEON);
    });
    return true;
}

bool explainPurchase(Node* itemShop) {
    // Built here and not as a row of kScript, because the guide and her speech box have to be
    // added to the same overlay. purchaseButton() supplies GOOD_INGOT_DRAW_ONE as the copy's user
    // data.
    const Highlight confirm{.copy = GuideCopies::purchaseButton,
                            .at = {210, 450},
                            .handler = real<&storeView::ClickConfirm>,
                            .finger = {{380, 460}, POINT_LEFT},
                            .sheet = "res.shop",
                            // The purchase question lies in the message layer, above the dialogs.
                            .z = Z_GUIDE};
    // Has to succeed before the figures are added: on false this step has no overlay, and
    // overlay() below could be null.
    if (!build(confirm, itemShop)) return false;
    createNPCGirl(*overlay(), {250, 0}, false);
    createNPCCase(*overlay(), {320, 318.5}, "点击确定,进行抽奖");
    return true;
}

bool sayFarewell(Node*) {
    // Not an Info row, since that needs a successor: here the tap calls removeEndLayer(), which
    // reports the end to the server.
    createInfoLayer("新手引导已经全部完成。                    祝你游戏愉快!",
                    &BeginnersGuide::removeEndLayer);
    return true;
}

// ---- The script ----

// A copied row appears this much later, when the real list has settled.
constexpr float _showTime = 0.2f;

// Used on both ways into a battle, after the cards have been moved and after an ally has been
// chosen; both texts go on to intoBattleViewForSureForMationView.
constexpr const char* kConfirmBattleText = "排阵完成后,点击确认战斗正式开战!";
// Shared by the first rows of the area, stage and ally lists, whose copies lie at the same place.
constexpr Point kFirstRowAt{324, 648};
// Below the row and pointing up at it, drawn at 0.8 of the full size.
constexpr Finger kAtFirstRow{{340, 520}, POINT_UP, 0.8f};

struct Row {
    GuideStep step;
    // The type held here selects the build() overload. A bare function name in a row becomes a
    // Special; a new kind needs an entry here and a build() of its own.
    std::variant<Info, Highlight, Special> look;
};

// A highlight names no successor: the screen that its handler leads to starts the next step.
const Row kScript[] = {
    // Exploration
    {welcomeForMainView, Info{"欢迎来到霜岬界!", intoSearchViewForMainViewInfoLayer}},
    {intoSearchViewForMainViewInfoLayer,
     Info{"点击探险按钮进行移动探索,并会消耗少量的体力值,在探险中会遇到各种各样的神秘事件!",
          intoSearchViewForMainView}},
    {intoSearchViewForMainView, Highlight{.art = {"探险按钮1.png", "探险按钮2.png"},
                                          .at = {511, 599},
                                          .tag = VIEW_EXPLORE,
                                          .handler = real<&MainView::MenuItemSel>,
                                          .finger = {{280, 550}, POINT_RIGHT}}},
    {checkSearchBtnForSearchView, hintAtExploring},
    {showSureFormationLayer, hintAtMovingCards},
    {intoBattleViewForSureInfoLayerForMationView,
     Info{kConfirmBattleText, intoBattleViewForSureForMationView}},
    {intoBattleViewForSureForMationView, Highlight{.art = {"确认战斗按钮1.png", "确认战斗按钮2.png"},
                                                   .at = {318, 107},
                                                   .handler = real<&SureFormationView::ConfirmBattle>,
                                                   .finger = {{295, 230}, POINT_DOWN},
                                                   .sheet = "res.team"}},

    // Task rewards
    {showLayerForSearchView, Info{"您已经探险完成!", intoTaskViewInfoLayerForMainView, Z_GUIDE_LOW}},
    {intoTaskViewInfoLayerForMainView, Info{"哟!有新的奖励通知哦!", intoTaskViewForMainView, Z_GUIDE_LOW}},
    {intoTaskViewForMainView, Highlight{.copy = GuideCopies::taskBadge,
                                        .at = {70, 734},
                                        .tag = VIEW_TASKS,
                                        .handler = real<&MainView::MenuItemSel>,
                                        .finger = {{100, 550}, POINT_UP}}},
    {checkRewardForTaskView, Highlight{.art = {"一键领取按钮1.png", "一键领取按钮2.png"},
                                       .at = {553, 766},
                                       .handler = real<&taskView::ClickedTaskAll>,
                                       .finger = {{553, 616}, POINT_UP}}},

    // Card draw and team
    {intoStoreInfoLayer, Info{"哦?刚才领取了一个”超级抽奖宝玉”,可以随机抽到一只强大的英雄.让我们来试试手气!",
                              intoStore, Z_GUIDE_LOW}},
    {intoStore, Highlight{.art = {"商店按钮1.png", "商店按钮2.png"},
                          .at = {467, 62},
                          .tag = VIEW_STORE,
                          .handler = real<&MainFrameScene::Selector>,
                          .finger = {{455, 200}, POINT_DOWN}}},
    {checkIngotLotteryForStore, Highlight{.art = {"商店元宝抽奖按钮1.png", "商店元宝抽奖按钮2.png"},
                                          .at = {185, 240},
                                          .handler = real<&StoreMainView::showmoney>,
                                          .finger = {{370, 210}, POINT_LEFT},
                                          .sheet = "res.shop"}},
    {checkOneIngotLotteryForStore, Highlight{.copy = GuideCopies::drawOnceButton,
                                             .at = {215, 230},
                                             .handler = real<&storeMoneyGetCard::GetOneCard>,
                                             .finger = {{235, 90}, POINT_UP},
                                             .sheet = "res.shop"}},
    {checkCloseBtnForIngotLotteryForStore, Highlight{.copy = GuideCopies::closeButton,
                                                     .at = {515, 40},
                                                     .handler = real<&PullCardView::ReturnToMain>,
                                                     .finger = {{495, 170}, POINT_DOWN},
                                                     .sheet = "res.shop",
                                                     .delay = 7}},
    {ShowIngotLotteryLayerForStore, Info{"抽奖完成,恭喜你获得一张3星的英雄!", intoMainHeroInfolayer}},
    {intoMainHeroInfolayer, Info{"试试把新英雄添加到队伍里吧!", intoMainHero, Z_GUIDE_LOW}},
    {intoMainHero, Highlight{.art = {"队伍按钮1.png", "队伍按钮2.png"},
                             .at = {61, 64},
                             .tag = VIEW_TEAM,
                             .handler = real<&MainFrameScene::Selector>,
                             .finger = {{61, 200}, POINT_DOWN}}},
    {checkMainHeadCaseForHeroView, Highlight{.art = {"icon_frame_default.png"},
                                             .at = {442, 670},
                                             .tag = 1,
                                             .handler = real<&MainHeroView::chooseHeroLayer>,
                                             .finger = {{282, 650}, POINT_RIGHT},
                                             .sheet = "res.team"}},
    {chooseHeroForSelectMemberView, Highlight{.copy = GuideCopies::createHeroSelectorListItem,
                                              .at = {325, 437},
                                              .handler = real<&SelectMemberView::selectHeroItem>,
                                              .finger = {{340, 300}, POINT_UP},
                                              .delay = _showTime}},
    {checkSureBtnForSelectMemberView, Highlight{.art = {"选择队员小框-确定1.png", "选择队员小框-确定2.png"},
                                                .at = {552, 62},
                                                .handler = real<&SelectMemberView::submitSetMember>,
                                                .finger = {{532, 180}, POINT_DOWN}}},

    // Battlefield and ally
    {showLayerForMainView,
     Info{"每一个英雄死后,灵魂的一部分都会来到这世界,化作英雄卡片.只要收集到英雄的卡片,英雄就会为你而战!",
          intoFBviewForMainView}},
    {intoFBviewForMainView, Highlight{.art = {"战场按钮1.png", "战场按钮2.png"},
                                      .at = {281, 217},
                                      .tag = VIEW_BATTLEFIELD,
                                      .handler = real<&MainView::MenuItemSel>,
                                      .finger = {{320, 350}, POINT_DOWN}}},
    {intoFBDetailViewInfoForFBView,
     Info{"选择一个副本进行挑战吧,挑战副本会消耗一定的战意值!", intoFBDetailViewForFBView, Z_GUIDE_LOW}},
    {intoFBDetailViewForFBView, Highlight{.copy = GuideCopies::areaRow,
                                          .at = kFirstRowAt,
                                          .tag = 0,
                                          .handler = real<&FBView::nextView>,
                                          .finger = kAtFirstRow,
                                          .delay = _showTime}},
    {intoFIghtHeroForFBDetailViewInfoLayer,
     Info{"就选这个关卡试试看!", intoFIghtHeroForFBDetailView, Z_GUIDE_LOW}},
    {intoFIghtHeroForFBDetailView, Highlight{.copy = GuideCopies::stageRow,
                                             .at = kFirstRowAt,
                                             .tag = 0,
                                             .handler = real<&FBdetailListView::MenuItemSel>,
                                             .finger = kAtFirstRow,
                                             .delay = _showTime}},
    {intoSureForMationViewForFIghtHeroInfoLayer,
     Info{"你可以选择一名其它玩家与你一起战斗!", intoSureForMationViewForFIghtHero, Z_GUIDE_LOW}},
    {intoSureForMationViewForFIghtHero, Highlight{.copy = GuideCopies::createFightingFriendListItem,
                                                  .at = kFirstRowAt,
                                                  .tag = 0,
                                                  .handler = real<&FightHeroView::MenuItemSel>,
                                                  .finger = kAtFirstRow}},
    {intoBattleViewForSureInfoLayerForMationView2,
     Info{kConfirmBattleText, intoBattleViewForSureForMationView}},
    {showLayerForFive_e, showElementChart},
    {checkSureAddFightHeroViewInfoLayer,
     Info{"请点击确定按钮，添加助战好友!", checkSureAddFightHeroView, Z_GUIDE_DIALOG_INFO}},
    {checkSureAddFightHeroView, Highlight{.copy = GuideCopies::addAllyButton,
                                          .at = {170, 130},
                                          .handler = real<&MainFrameScene::AddFriend>,
                                          .finger = {{350, 110}, POINT_LEFT},
                                          .z = Z_GUIDE_DIALOG}},
    {showLayer1ForFBView, Info{"完成战场有机会获得卡片,金钱,经验和装备!", showLayer2ForFBView}},
    {showLayer2ForFBView, Info{"与助战好友一起战斗后可以获得友情点!", intoBagInfoLayer}},

    // Feeding and evolution
    {intoBagInfoLayer, Info{"英雄可通过呑食其它卡片进行升级!", intoBag, Z_GUIDE_LOW}},
    {intoBag, Highlight{.art = {"背包按钮1.png", "背包按钮2.png"},
                        .at = {171, 62},
                        .tag = VIEW_BAG,
                        .handler = real<&MainFrameScene::Selector>,
                        .finger = {{160, 200}, POINT_DOWN}}},
    {intoHeroViewForbagView, Highlight{.art = {"背包-英雄按钮1.png", "背包-英雄按钮2.png"},
                                       .at = {169, 617},
                                       .tag = 0,
                                       .handler = real<&bagView::MenuItemSel>,
                                       .finger = {{169, 447}, POINT_UP},
                                       .sheet = "res.bag"}},
    {checkHeroForBag, Highlight{.copy = GuideCopies::createHeroListItem,
                                .at = {320, 652},
                                .tag = 0,
                                .handler = real<&heroView::goHeroDetail>,
                                .finger = {{340, 500}, POINT_UP},
                                .delay = _showTime}},
    {checkUpgradeForHeroDeatilView, Highlight{.art = {"英雄详细-升级按钮1.png", "英雄详细-升级按钮2.png"},
                                              .at = {320, 84},
                                              .tag = VIEW_HERO_UPGRADE,
                                              .handler = real<&cardDetailView::MenuItemSel>,
                                              .finger = {{300, 200}, POINT_DOWN},
                                              .sheet = "res.bag"}},
    {chooseHeroForHeroUpgrade, Highlight{.copy = GuideCopies::foodRow,
                                         .at = {97, 410},
                                         .handler = real<&HeroUpgradeView::chooseHeroForUpgrade>,
                                         .finger = {{115, 250}, POINT_UP},
                                         .delay = _showTime}},
    {checkBtnForHeroUpgrade, Highlight{.art = {"升级UI-确定按钮1.png", "升级UI-确定按钮2.png"},
                                       .at = {508, 86},
                                       .handler = real<&HeroUpgradeView::submitUpgrade>,
                                       .finger = {{490, 200}, POINT_DOWN},
                                       .sheet = "res.bag"}},
    {checkReturnForHeroUpgrade, Highlight{.art = kBackButton,
                                          .at = kPageBackAt,
                                          .handler = real<&HeroUpgradeView::returnSel>,
                                          .finger = {{115, 770}, POINT_UP},
                                          .delay = 3}},
    {checkEvolveForHeroDeatilViewInfoLayer,
     Info{"当英雄到达等级上限后,玩家需要收集特定的装备让英雄进化,才能让英雄继续成长!",
          checkEvolveForHeroDeatilView}},
    {checkEvolveForHeroDeatilView, Highlight{.art = {"英雄详细-进化按钮1.png", "英雄详细-进化按钮2.png"},
                                             .at = {516, 84},
                                             .tag = VIEW_HERO_EVOLVE,
                                             .handler = real<&cardDetailView::MenuItemSel>,
                                             .finger = {{480, 200}, POINT_DOWN},
                                             .sheet = "res.bag"}},
    {checkEvolveBtnForEvolveView,
     Highlight{.art = {"英雄进化UI-按钮1.png", "英雄进化UI-按钮2.png", "开始进化按钮3.png"},
               .at = {320, 87},
               .tag = TAG_EVOLVE_START,
               .handler = real<&HeroEvolveView::submitEvolve>,
               .finger = {{300, 200}, POINT_DOWN},
               .sheet = "res.bag"}},
    {checkReturnForEvolveViewInfoLayer,
     Info{"恭喜你!你的英雄进化到2星了!", checkReturnForEvolveView, Z_GUIDE_LOW}},
    {checkReturnForEvolveView, Highlight{.art = kBackButton,
                                         .at = kPageBackAt,
                                         .handler = real<&HeroEvolveView::returnSel>,
                                         .finger = {{115, 770}, POINT_UP}}},
    {checkReturnForHeroDetail, Highlight{.art = kBackButton,
                                         .at = kPageBackAt,
                                         .handler = real<&cardDetailView::returnSel>,
                                         .finger = {{110, 770}, POINT_UP}}},

    {checkSureBtnForIngotLottery, explainPurchase},
    {showEndLayer, sayFarewell},
};

}  // namespace

// Rows are found by their step, so their order in the table does not matter, and if a step had two
// rows the first would count. Highlights and the exploring hint need `screen`; texts ignore it.
bool buildGuideStep(GuideStep step, Node* screen) {
    const Row* row = std::ranges::find(kScript, step, &Row::step);
    // The end is tested first, since `row` may not be read there. visit() then calls the build()
    // for the kind that the row holds, and its result says whether the step could be shown.
    return row != std::end(kScript) &&
           std::visit([screen](const auto& look) { return build(look, screen); }, row->look);
}

}  // namespace vaskor
