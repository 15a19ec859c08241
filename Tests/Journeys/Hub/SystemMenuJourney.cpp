// The system menu, its screens, and the screens of its family that no button leads to.
#include "GLUserData.h"
#include "GameNative.h"
#include "GlobalView.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "ScreenRoutes.h"
#include "engine/Audio.h"
#include "engine/EditBox.h"
#include "engine/Settings.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

class SystemMenuJourney : public Journey {
protected:
    void openMenu() {
        press("首页-系统按钮");
        wait(1);
    }

    void choose(const char* row) {
        press(row);
        wait(1);
    }

    void open(int viewId) {
        MainFrameScene::setContentVIew(Routes::create(viewId));
        wait(1);
    }

    void expectMessage(const char* text) {
        press("重新绑定");
        expect(text, 0);
        EXPECT_FALSE(shows("输入条"));
        press("确定");
    }

    /// The page in the activity's web view, and whether its panel is over the game; empty for none.
    void expectPage(const std::string& address, driver::Caller caller = {}) {
        const testing::ScopedTrace trace(caller.file, caller.line, "");
        EXPECT_EQ(activity().webPage(), address);
        EXPECT_EQ(shows(Target("网页").exactly()), !address.empty());
    }

    void append(std::size_t box, const std::string& text) {
        press(Target("输入条").nth(box));
        type(text);
    }
};

TEST_F(SystemMenuJourney, TheSoundSwitchesActAtOnceAndLastOverARestart) {
    loginAs();
    openMenu();
    snap("system-menu");
    choose("系统-系统设置");
    snap("settings");
    EXPECT_EQ(count("勾.png"), 2u);
    press("背景音乐");
    EXPECT_EQ(audio::musicVolume(), 0);
    press("背景音乐");
    EXPECT_EQ(audio::musicVolume(), 1);
    press("背景音乐");
    press("游戏音效");

    audio::clearPlayed();
    restart();
    openMenu();
    choose("系统-系统设置");
    EXPECT_EQ(count("勾.png"), 0u);
    EXPECT_THAT(audio::played(), testing::IsEmpty());
    press("游戏音效");
    press("返回按钮");
    EXPECT_TRUE(played("e_button"));
    EXPECT_THAT(views(), ElementsAre(VIEW_SYSTEM));
}

TEST_F(SystemMenuJourney, TheRowsLeadToTheirScreensAndNoPageOutlivesItsScreen) {
    loginAs();
    openMenu();
    // The forum is a page of the platform's over the game; the menu stays under it.
    const std::string forum = server().url() + "forum";
    for (int visit = 0; visit < 2; ++visit) {
        choose("系统-游戏论坛");
        expect(Target("游戏论坛").exactly());
        EXPECT_THAT(openedPages(), testing::SizeIs(visit));
        if (visit == 0) snap("forum");
        press(forum);
        press("返回游戏");
        EXPECT_FALSE(shows(Target("游戏论坛").exactly()));
        EXPECT_THAT(views(), ElementsAre(VIEW_SYSTEM));
    }
    EXPECT_THAT(openedPages(), ElementsAre(forum, forum));
    choose("系统-图鉴");
    EXPECT_THAT(views(), ElementsAre(VIEW_HANDBOOK));

    open(VIEW_SYSTEM);
    choose("系统-帮助");
    snap("help");
    EXPECT_EQ(activity().webPage(), server().url() + "www/help.php");
    open(VIEW_MAIN);
    EXPECT_EQ(activity().webPage(), "");

    settings::set("guidePage", "https://example.com/guide");
    for (const int page : {VIEW_FAQ, VIEW_STRATEGY}) {
        open(page);
        EXPECT_EQ(activity().webPage(), "https://example.com/guide");
        press("返回按钮");
        EXPECT_EQ(activity().webPage(), "");
    }
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_MAIN));
}

// The menu shows the bottom bar and leaves its tabs and the system button as they are, so each way into it
// must arrive with them on: the system button switches both on, and the screens that lead back leave them be.
TEST_F(SystemMenuJourney, EveryWayIntoTheMenuArrivesWithWorkingTabs) {
    loginAs();
    const auto expectTheBagTabWorks = [&](const char* way) {
        SCOPED_TRACE(way);
        EXPECT_THAT(views(), ElementsAre(VIEW_SYSTEM));
        press("背包按钮");
        EXPECT_THAT(views(), ElementsAre(VIEW_BAG));
    };
    // As a battle leaves the hub, with nothing to show after it.
    viewLayer.removeAllChildren();
    setbelowMenuVisible(false);
    setbelowMenuEnabled(false);
    openMenu();
    expectTheBagTabWorks("the system button");
    for (const char* row : {"系统-系统设置", "系统-帮助", "系统-图鉴"}) {
        openMenu();
        choose(row);
        press("返回按钮");
        wait(1);
        expectTheBagTabWorks(row);
    }
}

// The activity has one web view, over the whole game: it goes with the screen that showed it, however that
// screen goes, and only with it.
TEST_F(SystemMenuJourney, APageGoesWithItsScreenHoweverTheScreenGoes) {
    loginAs();
    const std::string help = server().url() + "www/help.php";
    const std::string guide = "https://example.com/guide";
    settings::set("guidePage", guide);

    // A payment's return replaces the screen from a timer.
    open(VIEW_SYSTEM);
    choose("系统-帮助");
    expectPage(help);
    native::nativeCheckPayOrder();
    wait(1.2);
    EXPECT_THAT(views(), ElementsAre(VIEW_RECHARGE));
    expectPage("");

    // Built, but never shown.
    Routes::create(VIEW_HELP);
    step();
    expectPage("");

    // Replaced in the frame in which it came, by another screen and by another page's screen.
    MainFrameScene::setContentVIew(Routes::create(VIEW_HELP));
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    step();
    expectPage("");
    MainFrameScene::setContentVIew(Routes::create(VIEW_FAQ));
    MainFrameScene::setContentVIew(Routes::create(VIEW_HELP));
    step();
    expectPage(help);

    // Replaced by another page's screen, which comes before the first one leaves.
    std::static_pointer_cast<GlobalView>(view(VIEW_HELP))->goTo(VIEW_STRATEGY);
    step();
    EXPECT_THAT(views(), ElementsAre(VIEW_STRATEGY));
    expectPage(guide);
    press("返回按钮");
    expectPage("");
}

TEST_F(SystemMenuJourney, BindingStoresTheAccountOnlyOnceTheServerAgrees) {
    loginAs();
    const std::string before = GLUserData::load(SLOT_ACCOUNT);
    open(VIEW_BIND_ACCOUNT);
    snap("bind-account");
    expectMessage("请输入帐号");
    append(0, "新帐号");
    expectMessage("请输入密码");
    append(1, "secret");
    expectMessage("两次输入的密码不一致");
    append(2, "secret");
    EXPECT_EQ(sent("10059"), 0u);

    server().refuseRequest("10059", "帐号已存在");
    expectMessage("帐号已存在");
    EXPECT_EQ(GLUserData::load(SLOT_ACCOUNT), before);
    // A phone's keyboard stays with its box over the wait layer: what is stored is what the server bound.
    server().holdAnswer("10059");
    press("重新绑定");
    for (const auto& node : view(VIEW_BIND_ACCOUNT)->children()) {
        if (const auto box = std::dynamic_pointer_cast<EditBox>(node)) {
            box->focus();
            break;
        }
    }
    type("又");
    server().releaseAnswers();
    expect("绑定成功");
    press("确定");
    EXPECT_EQ(GLUserData::load(SLOT_ACCOUNT), "新帐号");
    EXPECT_EQ(GLUserData::load(SLOT_PASSWORD), "secret");
    EXPECT_EQ(count("新帐号"), 1u);
}

TEST_F(SystemMenuJourney, TheBlankListsLeadOnlyBackToTheBag) {
    loginAs();
    for (const int list : {VIEW_OLD_ITEM_LIST, VIEW_OLD_EQUIP_LIST}) {
        open(list);
        snap("blank-list");
        const auto rows = std::static_pointer_cast<PagedListView>(view(list)->children().back());
        EXPECT_EQ(rows->pages(), 2);
        EXPECT_EQ(rows->rowItems.size(), 30u);
        press(Target("战场内容框").nth(1));
        EXPECT_THAT(views(), ElementsAre(list));
        press("返回按钮");
        EXPECT_THAT(views(), ElementsAre(VIEW_BAG));
    }
}

}  // namespace
}  // namespace vaskor
