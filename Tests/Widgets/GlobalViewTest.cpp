// The screen base, the bag hub and the pictures of rewards.
#include <algorithm>

#include "Answer.h"
#include "GameData.h"
#include "HubLayers.h"
#include "ReturnPaths.h"
#include "SceneTest.h"
#include "bagView.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

// The navigation buttons are tapped by place and not by name, so that a button that shows no
// picture can be tried as well.
constexpr Point kLeftButtonAt{89, 766};
constexpr Point kRightButtonAt{553, 766};

// The layers of a hub, without the hub.
class ScreenBase : public SceneTest {
protected:
    ScreenBase() {
        // The frame has to be set first, since the other two layers are added to it. Message boxes
        // get z 2000 to lie above the content.
        _MainFrameView.set(scene().add(make<Layer>()));
        viewLayer.set(_MainFrameView.add(make<Layer>()));
        MessageBoxLayer.set(_MainFrameView.add(make<Layer>(), {.z = 2000}));
    }

    // Needs the layers from the constructor. The screen carries the tag VIEW_TASKS, so a successor
    // with another tag can be told from it.
    static Ref<GlobalView> addScreen() { return viewLayer.add(makeScreen<GlobalView>(VIEW_TASKS)); }
    // Makes a handler that writes down its number, so a test can see which handlers ran and in
    // what order.
    Handler noting(int value) {
        return {&scene(), [this, value] { calls.push_back(value); }};
    }

    std::vector<int> calls;
};

TEST_F(ScreenBase, ANavigationButtonNeedsAPictureAndAHandler) {
    const auto screen = addScreen();
    // The left button has both a picture and a handler, the right one only a name. The right one
    // still exists as a child of the menu, but it draws nothing, and a tap on it makes no sound.
    screen->createInfo("背包title.png", {.normal = "返回按钮1.png", .handler = noting(1)},
                       GlobalView::navButton("排序按钮", {}));
    EXPECT_FALSE(shows("排序按钮"));
    EXPECT_EQ(screen->navMenu->childByTag(TAG_NAV_RIGHT), screen->rightButton);

    tap(kRightButtonAt);
    EXPECT_FALSE(played("e_button"));
    tap(kLeftButtonAt);
    EXPECT_TRUE(played("e_button"));
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(ScreenBase, TitleAndBoxesAreReplacedNotPiledUp) {
    const auto screen = addScreen();
    screen->createInfo("霜岬荒原", screen->backTo(VIEW_BAG), GlobalView::navButton("排序按钮", noting(1)));
    // Pages count from 0, so page 1 of 41 entries reads 2/3. The second round must replace the
    // text of the first, and the same goes for the number held.
    for (int page : {0, 1}) screen->showPage(page, 41);
    for (std::size_t held : {40u, 41u}) screen->showHeld(held, 60);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("霜岬荒原", "2/3", "所持数:41/60"));
    using enum TextLook::Kind;
    EXPECT_EQ(textLook("霜岬荒原"), (TextLook{Shadowed, 37, kWhite}));
    for (const char* box : {"2/3", "所持数"})
        EXPECT_EQ(textLook(box), (TextLook{Shadowed, 22, {42, 255, 0}}));
    // Tried as a picture first, which the log says; the fixture fails on it only if it were recorded missing.
    EXPECT_TRUE(logged("getSprite : file [霜岬荒原] not found"));
    // One box is for the page and one for the number held. Two calls of each would give four if
    // the old boxes stayed.
    EXPECT_EQ(count("页码小框"), 2u);
    snap("screen-frame");

    screen->createTitleNameSprite("背包title.png");
    EXPECT_FALSE(shows("霜岬荒原"));
    EXPECT_TRUE(shows("背包title.png"));
    // An empty title removes the one before it, even when that was a picture.
    screen->createTitleNameLabel("");
    EXPECT_FALSE(shows("背包title.png"));
}

TEST_F(ScreenBase, AScreenStaysWhenItsSuccessorCannotBeBuilt) {
    struct Broken : GlobalView {
        bool GetIn() override { return false; }
    };
    const auto screen = addScreen();
    screen->createInfo("", screen->backTo(VIEW_BAG));
    // The successor fails in GetIn. The old screen may go only once the new one is ready, or the
    // player would be left with an empty layer.
    EXPECT_EQ(screen->replaceWith(makeScreen<Broken>(VIEW_TEAM)), nullptr);
    EXPECT_EQ(screen->goTo(VIEW_BATTLE), nullptr);
    EXPECT_THAT(viewLayer.get()->children(), ElementsAre(screen));

    // The screen that stayed must still work: its back button opens the bag, which takes its place
    // and is not added next to it.
    tap(kLeftButtonAt);
    ASSERT_EQ(viewLayer.get()->children().size(), 1u);
    EXPECT_NE(viewLayer.childByTag<bagView>(VIEW_BAG), nullptr);
}

TEST_F(ScreenBase, RefusalsShowTheServersMessage) {
    const Answer refusal(GLJson::parseJson(R"({"state":false,"msg":"铜钱不足"})"));
    GlobalView::showRefusal(refusal);
    expect("铜钱不足");
    // Confirming a plain refusal only closes the box. Confirming the offer to retry also runs the
    // handler, which is why a single call is recorded at the end.
    press(Target("确定").exactly());
    GlobalView::offerRetry(refusal, noting(1));
    snap("retry-offer");
    press(Target("确定").exactly());
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_FALSE(shows("铜钱不足"));
}

TEST_F(ScreenBase, TheGuideOverlayOfTheHubGoesBeforeThatOfTheContent) {
    // There is no overlay yet, and the call must do nothing.
    GlobalView::HideBeginnersGuideLayer();
    const auto inContent = viewLayer.add(make<Layer>(), {.tag = TAG_GUIDE_OVERLAY});
    const auto onHub = _MainFrameView.add(make<Layer>(), {.tag = TAG_GUIDE_OVERLAY});
    GlobalView::HideBeginnersGuideLayer();
    EXPECT_FALSE(onHub->visible());
    EXPECT_TRUE(inContent->visible());
    GlobalView::showBeginnersGuideLayer();
    EXPECT_TRUE(onHub->visible());
    // Once the overlay on the hub is gone, the same call finds the one in the content, which it
    // had left alone before.
    onHub->removeFromParent();
    GlobalView::HideBeginnersGuideLayer();
    EXPECT_FALSE(inContent->visible());
}

TEST_F(ScreenBase, SharedTexts) {
    EXPECT_EQ(GlobalView::getLeaderSkillName("猛攻", 7), "7级猛攻");
    // Level 9 falls back to 1, while 7 is taken as it is. A skill without a name gives no text at
    // all, not a level alone.
    EXPECT_EQ(GlobalView::getLeaderSkillName("猛攻", 9), "1级猛攻");
    EXPECT_EQ(GlobalView::getLeaderSkillName("", 3), "");
    EXPECT_EQ(GlobalView::shortStr(std::string(80, 'a')), std::string(80, 'a'));
    // A text of 99 characters keeps its first 81 and gets three dots, 84 in all; one of 80 is left
    // whole.
    EXPECT_EQ(GlobalView::shortStr(std::string(99, 'a')), std::string(81, 'a') + "...");
}

TEST_F(ScreenBase, TheBagHubResetsTheWayBackAndMakesRoomForItsLists) {
    // The three switches share one recorder, which writes 1 for on and 0 for off.
    const Callback<bool> record{&scene(), [this](bool on) { calls.push_back(on); }};
    hubSwitches = {.belowMenuVisible = record, .belowMenuEnabled = record, .upMenuEnabled = record};
    preViewIDForSale = VIEW_ARENA;
    const auto bag = bagView::create();
    EXPECT_EQ(preViewIDForSale, 0);
    // Forgets what creating the bag may have recorded, so that the next check sees only what
    // adding it to the layer does.
    calls.clear();
    viewLayer.add(bag);
    EXPECT_THAT(calls, ElementsAre(1, 1, 1));
    snap("bag-hub");

    press("背包-碎片按钮");
    // The reference held here keeps the bag alive after it was replaced, so its missing parent can
    // still be checked.
    EXPECT_EQ(bag->parent(), nullptr);
    EXPECT_NE(viewLayer.childByTag(VIEW_FRAGMENTS), nullptr);
}

TEST_F(ScreenBase, TheSortPopupReportsTheOrderAndClosesOnAMiss) {
    viewLayer.add(bagView::create());
    bagView::sortScrollViewMenu({&scene(), [this](Node& sender) { calls.push_back(sender.tag()); }});
    snap("sort-popup");
    // The popup stays open after a choice, so three orders can be picked in a row. The fourth tap
    // hits none of them, closes the popup, reports nothing and leaves the bag below in place.
    tap(447, 703);
    press("按总能力降序");
    tap(447, 223);
    tap(169, 617);
    EXPECT_THAT(calls, ElementsAre(SORT_BY_NAME, SORT_BY_POWER_DESC, SORT_BY_RARITY_DESC));
    EXPECT_EQ(_MainFrameView.childByTag(TAG_HUB_POPUP), nullptr);
    EXPECT_NE(viewLayer.childByTag(VIEW_BAG), nullptr);
}

TEST_F(ScreenBase, RewardsGetTheIconAndTheCaptionOfTheirKind) {
    loadPlayer();
    loadPack("icon");
    loadPack("bag");
    const auto potion = findBy(gameData.mainPropertyList, &Property_data::name, "体力恢复药水(小)");
    ASSERT_NE(potion, nullptr);
    const auto& hero = *gameData.baseHeroList.at(0);
    const auto& owned = *gameData.heroList.at(0);
    const std::string sword = gameData.equipList.at(0)->filesign;

    // No caption and an empty one are different results: a card whose hero is unknown has a
    // caption without text, while a fragment has none at all.
    struct Case {
        Reward reward;
        std::vector<std::string> pictures;  // none: no icon
        std::optional<std::string> caption;
    };
    // The fields after the kind are read differently for each kind. A card has its picture sign in
    // v4 and a fragment in v3, and equipment without a sign falls back to a general picture and
    // caption. An unknown item or kind gives neither icon nor caption.
    const Case cases[] = {
        {{REWARD_COIN, "500", "", "", "", "", ""}, {"任务_铜钱.png"}, "500"},
        {{REWARD_EXP, "60", "", "", "", "", ""}, {"任务_XP.png"}, "60"},
        {{REWARD_INGOT, "7", "", "", "", "", ""}, {"任务_元宝1.png"}, "7"},
        {{REWARD_FRIEND_POINT, "8", "", "", "", "", ""}, {"任务_友情.png"}, "8"},
        {{REWARD_EQUIP, "1", "青锋", "3", sword, "", ""}, {sword + ".png", "3j.png"}, "青锋"},
        {{REWARD_EQUIP, "1", "青锋", "3", "", "", ""}, {"任务_武器.png"}, "武器"},
        {{REWARD_CARD, std::to_string(hero.id), "", "", owned.filesign, "火", ""},
         {owned.filesign, "列表_火"},
         hero.short_name},
        {{REWARD_CARD, "-5", "", "", owned.filesign, "火", ""}, {owned.filesign}, ""},
        {{REWARD_CHIP, "", "", owned.filesign, "", "水", ""}, {owned.filesign, "碎片遮罩"}, std::nullopt},
        {{REWARD_ITEM, std::to_string(potion->id), "", "", "", "", ""}, {potion->filesign}, "小体力药水"},
        {{REWARD_ITEM, "-5", "", "", "", "", ""}, {}, std::nullopt},
        {{"彩虹", "1", "", "", "", "", ""}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.reward_type + c.reward.v1);
        // Only the icon of this case may be on the layer, since the pictures are looked for on the
        // whole screen.
        viewLayer.removeAllChildren();
        const auto icon = viewLayer.add(GlobalView::getIcon(c.reward), {.at = kScreenCentre});
        EXPECT_EQ(icon == nullptr, c.pictures.empty());
        for (const std::string& name : c.pictures) EXPECT_TRUE(shows(name)) << name;
        const auto caption = GlobalView::getTextForIcon(c.reward);
        EXPECT_EQ(caption ? std::optional(caption->text()) : std::nullopt, c.caption);
        if (caption) {
            EXPECT_EQ(caption->fontSize(), 20);
            EXPECT_EQ(caption->color(), (Color{94, 50, 30}));
        }
    }

    // The equipment's grade badge lies over what a reward screen adds to the icon below z 2.
    const auto icon = GlobalView::getIcon(cases[4].reward);
    // Looks through the direct children of the icon for the badge. The icon comes from case 4, the
    // equipment with a picture sign, so the index has to follow when cases are added before it.
    const auto badge = std::ranges::find(icon->children(), "3j.png", &Node::shownPicture);
    ASSERT_NE(badge, icon->children().end());
    EXPECT_EQ((*badge)->z(), 2);
}

}  // namespace
}  // namespace vaskor
