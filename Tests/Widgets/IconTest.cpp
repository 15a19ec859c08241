/*
 * Tests which touches count as taps on hero, equipment and fragment icons, and the box that asks
 * before a sale. The icons report to a recorder that collects the senders, so a test plays raw
 * touches and then looks at that list. Covered are drags, several fingers, hidden parents, list
 * windows and missing pictures. The sale tests open the box in a message layer of their own and
 * check how records are grouped, what is drawn over what, and what the two buttons do.
 */
#include <functional>

#include "EquipSprite.h"
#include "GLSprite.h"
#include "HubLayers.h"
#include "IconSprite.h"
#include "PagedListView.h"
#include "RewardArt.h"
#include "SellConfirmation.h"
#include "Tags.h"
#include "WidgetTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

class IconTest : public WidgetTest {
protected:
    /// Whether a touch on the middle of the screen that strays that far and comes back is a tap.
    bool taps(Point strayed = {}) {
        // Forgets earlier taps, so the answer is about this touch alone. The list is kept
        // afterwards, and tests read from it who was tapped.
        senders.clear();
        auto& touches = director().touches();
        touches.began(kScreenCentre);
        touches.moved(kScreenCentre + strayed);
        // The finger returns before it is lifted, so a drag can only be noticed from the move in
        // between and not from the place where the touch ends.
        touches.moved(kScreenCentre);
        touches.ended(kScreenCentre);
        return !senders.empty();
    }
};

TEST_F(IconTest, HeroIconTellsATapFromADrag) {
    const auto icon = scene().add(IconSprite::create(anyHero(), recorder()), kScreenCentre);
    // Each axis is measured by itself: (30, -30) is about 42 away in a straight line and still a
    // tap, while 31 along one axis is a drag.
    EXPECT_TRUE(taps({30, -30}));
    EXPECT_THAT(senders, ElementsAre(icon.get()));
    EXPECT_FALSE(taps({31, 0}));
    EXPECT_FALSE(taps({0, -31}));

    director().touches().began(kScreenCentre);
    director().touches().cancelled();
    EXPECT_TRUE(senders.empty());

    // This rectangle ends below the middle of the screen, so the touch lies outside it. The next
    // one has no height and counts as no restriction.
    icon->setIconRect({0, 0, 640, 470});
    EXPECT_FALSE(taps());
    icon->setIconRect({0, 0, 640, 0});
    EXPECT_TRUE(taps());
}

TEST_F(IconTest, EquipmentIconTakesADragForATap) {
    scene().add(EquipSprite::create(anyEquipment().filesign, 10, recorder()), kScreenCentre);
    // Unlike the hero icon, this one does not measure how far the finger strays.
    EXPECT_TRUE(taps({200, 200}));
    EXPECT_TRUE(shows(Target("10j.png").exactly()));
}

// An icon keeps one landing point and one press for all the fingers it is offered, as the row buttons do.
TEST_F(IconTest, FingersShareOneLandingPointAndOnePress) {
    const auto hero = scene().add(IconSprite::create(anyHero(), recorder()), kScreenCentre);
    // Lies 300 below the hero icon, so that touches on one do not land on the other.
    const auto equipment = scene().add(EquipSprite::create(anyEquipment().filesign, 3, recorder()),
                                       kScreenCentre - Point{0, 300});
    // Is 200 above the hero icon, far more than the 30 that a tap may stray, and on neither icon.
    const Point offTheIcons = kScreenCentre + Point{0, 200};
    auto& touches = director().touches();
    const struct {
        const char* what;
        std::function<void()> play;
        bool taps;
    } cases[] = {
        {"a second finger that misses the hero icon moves the point the first is measured from",
         [&] {
             // The second finger moves the shared landing point up by 200. The first then moves by
             // 1 only, but is measured from the new point and so counts as a drag. Without that
             // small move nothing would be measured.
             touches.began(kScreenCentre, 0);
             touches.began(offTheIcons, 1);
             touches.moved(kScreenCentre + Point{1, 0}, 0);
             touches.ended(kScreenCentre + Point{1, 0}, 0);
             touches.ended(offTheIcons, 1);
         },
         false},
        {"a second finger outside the icon rectangle is not offered, so it moves nothing",
         [&] {
             // The rectangle reaches up to 600 and leaves out the place of the second finger, so
             // the landing point stays where the first one set it.
             hero->setIconRect({0, 0, 640, 600});
             touches.began(kScreenCentre, 0);
             touches.began(offTheIcons, 1);
             touches.moved(kScreenCentre + Point{1, 0}, 0);
             touches.ended(kScreenCentre + Point{1, 0}, 0);
             touches.ended(offTheIcons, 1);
             // Takes the rectangle away again, because the cases after this one use the same icon.
             hero->setIconRect({});
         },
         true},
        {"a finger lifted over the hidden hero icon leaves the press to the other",
         [&] {
             touches.began(kScreenCentre, 0);
             touches.began(kScreenCentre, 1);
             // Hidden only while the first finger is lifted: that finger gives no tap, but it does
             // not use up the press, which the second finger then completes.
             hero->setVisible(false);
             touches.ended(kScreenCentre, 0);
             hero->setVisible(true);
             touches.ended(kScreenCentre, 1);
         },
         true},
        {"a cancelled finger does not take the press from the other on the equipment icon",
         [&] {
             touches.began(equipment->position(), 0);
             touches.began(equipment->position(), 1);
             touches.cancelled(1);
             // The finger is lifted 100 away from where it landed, which this icon still takes for
             // a tap.
             touches.ended(equipment->position() + Point{100, 0}, 0);
         },
         true},
        {"a cancelled finger counts as a drag on the hero icon",
         [&] {
             touches.began(kScreenCentre, 0);
             touches.began(kScreenCentre, 1);
             // Nothing has moved here. The cancelled finger alone spoils the press for the one
             // that remains.
             touches.cancelled(1);
             touches.ended(kScreenCentre, 0);
         },
         false},
    };
    for (const auto& [what, play, taps] : cases) {
        senders.clear();
        play();
        // Never more than one tap, even where two fingers pressed the icon, since they share the
        // press.
        EXPECT_EQ(senders.size(), taps ? 1u : 0u) << what;
    }
}

TEST_F(IconTest, SwallowsOnlyAfterBeingSwitchedOffAndOn) {
    // The button lies in the same place and under the icon, so it shows whether the touch was
    // passed on.
    const auto button = scene().add(GLSprite::create(kGreenButton, recorder()), kScreenCentre);
    const auto icon = scene().add(IconSprite::create(anyHero(), recorder()), kScreenCentre);
    // Switching on an icon that was never switched off changes nothing: the touch still reaches
    // the button as well. Only after off and on again does the icon keep it to itself.
    icon->setTouch(true);
    taps();
    EXPECT_THAT(senders, ElementsAre(icon.get(), button.get()));
    icon->setTouch(false);
    taps();
    EXPECT_THAT(senders, ElementsAre(button.get()));
    icon->setTouch(true);
    taps();
    EXPECT_THAT(senders, ElementsAre(icon.get()));
}

TEST_F(IconTest, TakesNoTapsWhereItCannotBeSeen) {
    // A fragment icon has no rectangle of its own, so only its list's window and its parents can stop it.
    const auto list = scene().add(PagedListView::create());
    const auto holder = list->add(make<Node>());
    holder->add(IconSprite::createChip(anyHero().filesign, anyHero().five_e, recorder()), kScreenCentre);
    // The list has no size yet, so its window leaves the icon out.
    EXPECT_FALSE(taps());
    list->setViewSize(kDesignSize);
    EXPECT_TRUE(taps());
    // The icon itself stays visible; hiding its parent must be enough to stop the taps.
    holder->setVisible(false);
    EXPECT_FALSE(taps());
}

TEST_F(IconTest, MissingArtIsLeftOut) {
    allowMissing("列表_风.png");
    allowMissing("hero__icon.png");
    scene().add(IconSprite::createChip(anyHero().filesign, "风", recorder()), kScreenCentre);
    EXPECT_TRUE(driver::Screen().everything().empty());
    // A fragment icon without its picture takes no taps. The hero icon below has no picture
    // either, but it is still tapped.
    EXPECT_FALSE(taps());

    HeroData stranger = anyHero();
    // No hero has this id, so the file name is built with nothing in its middle.
    stranger.id = -5;
    scene().add(IconSprite::create(stranger, recorder()), kScreenCentre);
    EXPECT_TRUE(logged("hero__icon.png"));
    EXPECT_TRUE(taps());
}

TEST_F(IconTest, CardAndFragmentRewardsShowTheHero) {
    const HeroData hero = anyHero();
    Reward reward;
    reward.v5 = hero.five_e;
    reward.reward_type = REWARD_CARD;
    reward.v4 = hero.filesign;
    scene().add(rewardIcon(reward), Point{200, 480});
    reward.reward_type = REWARD_CHIP;
    // The picture sign of a card is in v4 and that of a fragment in v3. After the swap the same
    // record describes a fragment of the same hero.
    std::swap(reward.v3, reward.v4);
    scene().add(rewardIcon(reward), Point{400, 480});
    EXPECT_EQ(count(GameData::getCardIconFilename(hero.filesign)), 2u);
    EXPECT_EQ(expect("碎片遮罩").middle, Point(400, 480));
}

class SellConfirmationTest : public WidgetTest {
protected:
    // The box is put on the global message layer, which therefore has to exist before AskMsg is
    // called.
    SellConfirmationTest() { MessageBoxLayer.set(scene().add(make<Node>())); }
};

TEST_F(SellConfirmationTest, GroupsNeighboursAndCountsRecords) {
    const auto a = gameData.heroList.front();
    // Must differ in its picture sign, since that is what neighbours are grouped by.
    const auto b = *std::ranges::find_if(gameData.heroList,
                                         [&](const auto& hero) { return hero->filesign != a->filesign; });
    // Only neighbours are joined: a a a b a b a b gives a group of three and five of one, although
    // a occurs five times in all. The summary still counts all 8 records. The last argument, 7, is
    // handed on with the button that confirms.
    SellConfirmation::AskMsg("出售英雄", "确定要出售这些英雄吗?", {a, a, a, b, a, b, a, b}, 900, recorder(),
                             7);
    snap("sell-heroes");
    EXPECT_THAT(texts(), ElementsAre("出售英雄", "确定要出售这些英雄吗?", "X3", "X1", "X1", "X1", "X1", "X1",
                                     "共出售8个英雄,可获得900铜钱", "确定", "取消"));
    using enum TextLook::Kind;
    const std::pair<Target, TextLook> looks[] = {{"出售英雄", {Plain, 36, {255, 199, 0}}},
                                                 {"确定要出售", {Plain, 30, kWhite}},
                                                 {"X3", {Outlined, 30, {130, 230, 255}}},
                                                 {"共出售", {Plain, 24, kWhite}},
                                                 {"取消", {Shadowed, 34, kWhite}}};
    for (const auto& [text, look] : looks) EXPECT_EQ(textLook(text), look) << text.describe();
    // Five icons fit in a row, 110 apart, so the sixth starts the next row at x 100 and 110 lower.
    EXPECT_THAT(placesOf("列表_"), ElementsAre(Point(100, 630), Point(210, 630), Point(320, 630),
                                               Point(430, 630), Point(540, 630), Point(100, 520)));

    // Taken before the press, because the press closes the box. The reference keeps the button
    // alive, so the number it carries can still be read.
    const auto button = expect("空按钮1-绿").node.lock()->parent()->ref();
    press(Target("确定").exactly());
    ASSERT_THAT(senders, ElementsAre(button.get()));
    EXPECT_EQ(button->userData<int>(), 7);
    EXPECT_TRUE(texts().empty());
}

// From the twenty-first group on, the grid reaches down to the summary and the buttons.
TEST_F(SellConfirmationTest, ALongGridDrawsItsCountsOverTheButtonsAndItsIconsUnderTheSummary) {
    const auto a = gameData.heroList.front();
    const auto b = *std::ranges::find_if(gameData.heroList,
                                         [&](const auto& hero) { return hero->filesign != a->filesign; });
    Records<HeroData> heroes;
    // Two kinds take turns, so no neighbours are alike and 25 records make 25 groups.
    for (int i = 0; i < 25; ++i) heroes.push_back(i % 2 == 0 ? a : b);
    SellConfirmation::AskMsg("", "", heroes, 10, recorder());
    snap("sell-long-grid");

    const auto shade = MessageBoxLayer.get()->childByTag(MessageBoxLayerTag)->childByTag(TAG_SELL_SHADE);
    ASSERT_TRUE(shade);
    // Where in the drawing order the first or the last thing of that node, or inside it, is drawn.
    const auto drawn = driver::Screen().everything();
    // Goes through the screen in drawing order and notes each place whose node is the given one or
    // lies inside it. The list is ascending, so front() is what is drawn first and back() what is
    // drawn last.
    const auto places = [&](const Node& node) {
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < drawn.size(); ++place) {
            for (const Node* inside = drawn[place].node.lock().get(); inside; inside = inside->parent()) {
                if (inside == &node) places.push_back(place);
            }
        }
        return places;
    };
    const auto okButton = places(*expect("空按钮1-绿").node.lock()->parent());
    const auto summary = places(*expect("共出售25个英雄").node.lock());
    // Groups 20 to 24 fill the fifth row, at y 630 - 4 * 110 = 190.
    for (int group = 20; group < 25; ++group) {
        const auto count = places(*shade->childByTag(TAG_SELL_COUNT_BASE + group));
        ASSERT_FALSE(count.empty());
        // The first piece of the count comes after the last piece of the button, so the whole
        // count lies over it.
        EXPECT_GT(count.front(), okButton.back()) << group;
    }
    std::size_t icons = 0;
    for (const auto& child : shade->children()) {
        if (!std::dynamic_pointer_cast<IconSprite>(child)) continue;
        ++icons;
        // Here the order is the other way round: the last piece of each icon is drawn before the
        // summary begins.
        EXPECT_LT(places(*child).back(), summary.front()) << "icon " << icons;
    }
    EXPECT_EQ(icons, 25u);

    press(Target("确定").exactly());
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(SellConfirmationTest, RecordsWithoutAPictureSignStillStartTheFirstGroup) {
    // Works on a copy, so that clearing the sign does not change the record in the game data,
    // which is used as the third one below.
    const auto noSign = make<HeroData>(*gameData.heroList.front());
    noSign->filesign.clear();
    // The first sign is empty, so comparing it with an empty starting value would find no change.
    // It must open a group all the same, and the second one joins it to give X2.
    SellConfirmation::AskMsg("", "", {noSign, noSign, gameData.heroList.front()}, 10, recorder());
    EXPECT_THAT(texts(), ElementsAre("X2", "X1", "共出售3个英雄,可获得10铜钱", "确定", "取消"));
    EXPECT_EQ(placesOf("列表_").size(), 2u);
}

TEST_F(SellConfirmationTest, CancelClosesWithoutASound) {
    SellConfirmation::AskMsg("出售装备", "",
                             Records<EquipData>(gameData.equipList.begin(), gameData.equipList.begin() + 12),
                             50, recorder());
    expect("共出售12个装备,可获得50铜钱");
    snap("sell-equipment");
    press("取消");
    EXPECT_TRUE(texts().empty());
    // Cancelling must not reach the handler, or the sale would go ahead.
    EXPECT_TRUE(senders.empty());
    EXPECT_FALSE(played("e_button"));
}

}  // namespace
}  // namespace vaskor
