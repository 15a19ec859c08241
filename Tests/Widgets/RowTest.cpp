/*
 * Checks the list rows of the game and the contents that go with them by building each from the
 * veteran's data, putting it in the scene and reading back what is drawn, played or called. A
 * single row or content goes through show(), a page of row and content pairs through showList().
 * Both empty the scene first, so a check that follows finds what the latest call put there.
 * Friends and allies are asked for through DataRobot, whose answer fills gameData before the
 * helpers read it. Taps come back through handlers, mostly the fixture's recorder(), which
 * collects the senders.
 */
#include <limits>

#include "Badges.h"
#include "ChipListItemCreateor.h"
#include "DataRobot.h"
#include "EquipListItemCreateor.h"
#include "GCEquipListItem.h"
#include "GCEquipListSelectorItem.h"
#include "GCFriendListChooseItem.h"
#include "GCFriendsListSelectorItem.h"
#include "GCHeroListItem.h"
#include "GCHeroListSelectorItem.h"
#include "GCHeroPvpItem.h"
#include "GCListSpriteSelectorItem.h"
#include "GLListSprite.h"
#include "HeroListItemCreateor.h"
#include "PagedListView.h"
#include "RowContent.h"
#include "Tags.h"
#include "TapIcon.h"
#include "ViewIds.h"
#include "WidgetTest.h"
#include "friendsListItemCreateor.h"
#include "propertyListItemCreateor.h"
#include "storeListItemCreateor.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr Point kRowAt{50, 400};
// Comes to (250, 415), a little above the lower edge of a row whose lower left corner show() puts
// at kRowAt.
constexpr Point kOnRow = kRowAt + Point{200, 15};

// Emptying the scene does not empty `senders`, so a test that taps several rows in turn has to
// clear that list itself between them.
class RowTest : public WidgetTest {
protected:
    /// Shows the row or the content alone.
    template <class T>
    Ref<T> show(const Ref<T>& node) {
        // Without this, the exact text lists and the checks that a picture is absent would also
        // meet the previous node.
        scene().removeAllChildren();
        return scene().add(node, {.at = kRowAt, .anchor = kLowerLeft});
    }

    /// Shows rows with their contents in a list as high as the screen.
    Ref<PagedListView> showList(const std::vector<std::pair<Ref<Node>, Ref<Node>>>& entries) {
        // DataBind takes two parallel lists, so the row and the content of one entry must stay at
        // the same index.
        std::vector<Ref<Node>> rows;
        std::vector<Ref<Node>> contents;
        for (const auto& [row, content] : entries) {
            rows.push_back(row);
            contents.push_back(content);
        }
        scene().removeAllChildren();
        auto list = scene().add(PagedListView::create(), Point{54, 0});
        list->setAsc();
        list->DataBind({538, 960}, rows, contents);
        // Lets time pass so that callers look at and press a list that has had a chance to settle.
        wait(3);
        return list;
    }

    /// The first of the veteran's friends, with a stamina gift waiting.
    FriendData anyFriend() {
        DataRobot::shareDataRobot().friendlist(
            {&scene(), [](const Answer& answer) { gameData.createFriendList(answer["friend_data"]); }});
        // The answer arrives in a callback, so the friend list may be read only after this wait.
        wait(0.1);
        // A copy, so setting the flag below leaves the record in gameData as the server sent it.
        FriendData player = *gameData.friendList.at(0);
        player.phy_flag = true;
        return player;
    }

    /// The first ally that the server offers for the first stage, with its type replaced.
    FightingFriend anyAlly(int type) {
        const DupMainItem& area = *gameData.dupList.at(0);
        DataRobot::shareDataRobot().getFightFriend(
            area.id, area.dup.at(0)->id, false,
            {&scene(), [](const Answer& answer) { gameData.createFrightingFriend(answer["friend"]); }});
        wait(0.1);
        // Also a copy: two calls with different types give two independent allies, although both
        // start from the first one offered.
        FightingFriend ally = *gameData.fightingFriendList.at(0);
        ally.type = type;
        return ally;
    }
};

// The order is proved by reading the tick inside the owner's handler. Each row is tapped three
// times: disabled, it sounds but adds nothing to `ticks`; enabled, it reports true and then false.
// Had the disabled tap toggled the row or called the owner, the list would not be exactly true,
// false.
TEST_F(RowTest, SelectorsToggleBeforeTheyCallTheirOwnerAndOnlyClickWhenDisabled) {
    std::vector<bool> ticks;
    const auto owner = Handler::unbound([&](Node& row) { ticks.push_back(SelectorRow::isTicked(row)); });
    // All four share one owner, which is why `ticks` is cleared at the start of each round.
    const std::vector<Ref<SelectorRow>> rows{
        GCHeroListSelectorItem::create(anyHero(), HERO_LIST_STYLE_MAGIC, owner),
        GCEquipListSelectorItem::create(owner, EQUIP_LIST_STYLE_PRICE),
        GCFriendListChooseItem::create("水", owner), GCListSpriteSelectorItem::create(owner)};
    for (const auto& row : rows) {
        ticks.clear();
        show(row)->setEnable(false);
        tap(kOnRow);
        EXPECT_TRUE(played("e_button"));
        row->setEnable(true);
        tap(kOnRow);
        EXPECT_TRUE(shows("勾.png"));
        tap(kOnRow);
        EXPECT_FALSE(shows("勾.png"));
        EXPECT_THAT(ticks, ElementsAre(true, false));
    }
}

TEST_F(RowTest, PlainRowsCallTheirOwnerWithThemselves) {
    // The vector keeps the rows alive, so the bare pointers in `senders` can be compared with them
    // after the tap.
    const std::vector<Ref<Node>> rows{
        GCHeroListItem::create(anyHero(), recorder()), GCEquipListItem::create(recorder()),
        GCFriendsListSelectorItem::create("火", recorder()), GCHeroPvpItem::create("土", true, recorder())};
    for (const auto& row : rows) {
        senders.clear();
        show(row);
        tap(kOnRow);
        // Demands exactly one call as well as the right sender.
        EXPECT_THAT(senders, ElementsAre(row.get()));
    }
}

TEST_F(RowTest, APressLightsTheWholeRowUnlessItOnlyShows) {
    // A rarity beyond the highest, as a spoilt answer may bring, gets the most stars there are: a huge one
    // would stall the game while it made them.
    show(GCHeroListItem::create("近战型", "99", "金", recorder()));
    EXPECT_EQ(placesOf("星星.png").size(), 7u);
    show(GCHeroListItem::create("近战型", "7", "金", recorder()));
    // This is the star's own position, not a point on the screen: the row stands at height 400,
    // yet the star is at 75. Since placesOf() goes in reading order, back() is the last of the
    // seven.
    EXPECT_EQ(placesOf("星星.png").back(), Point(510, 75));
    // The touch is begun but not ended, because the highlight has to be looked at while the finger
    // is down. Cancelling it afterwards closes the touch before the next row is shown.
    director().touches().began(kOnRow);
    EXPECT_TRUE(shows("战场内容框-高亮") && shows("英雄长框2") && shows("英雄状态-魔力2"));
    director().touches().cancelled();

    // Created without a handler, unlike the rows above, so the same press must not light it.
    show(GCFriendsListSelectorItem::create("金"));
    director().touches().began(kOnRow);
    EXPECT_FALSE(shows("高亮"));
}

// The first picture stands at 60 and the first digit at 78. Each further digit starts where the
// one before it ends, less 3, but without the 3 after a 1. For 125 that gives 78, then 78 + one,
// then 78 + one + two - 3, which is the 75 + one + two expected below.
TEST_F(RowTest, LevelDigitsCloseUpExceptAfterAOne) {
    const auto digitsOf = [this](int level) {
        addLevelDigits(*show(make<Node>()), level);
        std::vector<float> xs;
        // The target is only the common part of the digit pictures' names, so it finds them all,
        // from left to right.
        for (const Point at : placesOf("等级字符")) xs.push_back(at.x);
        return xs;
    };
    // The widths are read from the pictures, so the expected places follow the art and only the
    // spacing is fixed here.
    const float one = picture("等级字符1.png")->width();
    const float two = picture("等级字符2.png")->width();
    EXPECT_THAT(digitsOf(7), ElementsAre(60, 78));
    EXPECT_THAT(digitsOf(10), ElementsAre(60, 78, 78 + one));
    EXPECT_THAT(digitsOf(23), ElementsAre(60, 78, 75 + two));
    EXPECT_THAT(digitsOf(125), ElementsAre(60, 78, 78 + one, 75 + one + two));
    // A level below 0 has no digit pictures; it reads as 0.
    EXPECT_THAT(digitsOf(-3), ElementsAre(60, 78));
    // The row for -3 is still in the scene; the places alone would fit any single digit, so the
    // picture is checked too.
    EXPECT_EQ(count("等级字符0.png"), 1u);
}

TEST_F(RowTest, RowIconsCarryTheirRecordAndAreSwitchedWithTheList) {
    const HeroData hero = anyHero();
    const auto content = HeroListItemCreateor::getTopSprite(hero, recorder());
    const auto list = showList({{GCHeroListItem::create(hero), content}});
    // The warning is part of every such content but starts hidden; whoever needs it finds it by
    // its tag and makes it visible.
    EXPECT_FALSE(shows("统率力不足"));
    content->childByTag(TAG_ROW_LEADERSHIP_WARNING)->setVisible(true);
    EXPECT_TRUE(shows("统率力不足"));

    // The switch is given to the list but has to reach the icons inside its contents. The same
    // press is made with touch off and on, and only the second may be recorded.
    setListTouch(*list, false);
    press("_icon.png");
    EXPECT_TRUE(senders.empty());
    setListTouch(*list, true);
    press("_icon.png");
    // Stops the test when nothing was recorded, since front() may not be called on an empty
    // vector.
    ASSERT_EQ(senders.size(), 1u);
    // The tag is how a handler that receives only the sender can tell which hero was meant.
    EXPECT_EQ(senders.front()->tag(), hero.id);
}

TEST_F(RowTest, EquipmentShowsItsBonusesAndItsWearerOrRequirement) {
    // Built from scratch, so that no bonus texts appear until they are set below. Only the picture
    // name is borrowed from a real item.
    EquipData sword;
    sword.id = 9001;
    sword.equip_name = "剑";
    sword.filesign = anyEquipment().filesign;
    sword.level = 3;
    show(EquipListItemCreateor::getTopSprite(sword));
    // The requirement is five times the level less 4: level 3 gives 15 - 4 = 11, and the highest
    // int gives 10737418235 - 4 = 10737418231.
    EXPECT_THAT(texts(), ElementsAre("剑", "需要等级:11"));

    // The required level of the highest grade there can be is more than a 32-bit number holds.
    allowMissing("2147483647j.png");
    sword.level = std::numeric_limits<int>::max();
    show(EquipListItemCreateor::getTopSprite(sword));
    EXPECT_THAT(texts(), ElementsAre("剑", "需要等级:10737418231"));
    sword.level = 3;

    sword.s_level = 3;
    sword.attack = 20;
    sword.avoid = 4;
    sword.state = EQUIP_STATE_WORN;
    // Three heroes carry the sword's id, two as weapon and one as arom_id. The row is expected to
    // name heroList[1], so the later of the two weapon matches wins and the arom_id does not count
    // for this sword.
    gameData.heroList[0]->weapon_id = gameData.heroList[1]->weapon_id = gameData.heroList[2]->arom_id =
        sword.id;
    show(EquipListItemCreateor::getTopSprite(sword));
    // Once worn, the item shows its wearer in place of the required level, and s_level is added to
    // the name as +3.
    EXPECT_THAT(texts(),
                ElementsAre("剑+3", gameData.heroList[1]->short_name + " 装备中", "攻击+20", "回避+4"));
    // The second bonus is placed after the end of the first, so a longer number pushes it to the
    // right instead of running into it.
    EXPECT_NEAR(expect("回避").bounds.left() - expect("攻击").bounds.right(), 15, 1);

    show(EquipListItemCreateor::getTopSpriteForCardDelatilView(sword));
    // This view says that the item is worn but names no wearer and lists no bonuses, although the
    // same sword has both.
    EXPECT_THAT(texts(), ElementsAre("剑+3", "装备中"));

    show(EquipListItemCreateor::getTopSpriteForSale(sword, recorder()));
    press(sword.filesign + ".png");
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders.front()->tag(), sword.id);
}

TEST_F(RowTest, OpeningTheEquipmentDetailTagsTheRow) {
    const auto row = show(GCEquipListItem::create({}));
    GCEquipListItem::goEquipDetail(gameData.equipList.front(), row);
    EXPECT_EQ(row->tag(), VIEW_EQUIP_SELL);
    EXPECT_TRUE(played("e_button"));
}

TEST_F(RowTest, ARequestHasButtonsInPlaceOfTheStaminaNote) {
    const FriendData player = anyFriend();
    show(friendsListItemCreateor::getTopSprite(player));
    EXPECT_TRUE(shows("可领取体力"));
    // The first handler is empty and the second records. Both buttons are pressed below, so
    // exactly one sender may arrive, and it carries the player's id as its tag.
    show(friendsListItemCreateor::getTopSprite(player, {}, recorder()));
    EXPECT_FALSE(shows("可领取体力"));
    press("同意按钮");
    press("拒绝按钮");
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders.front()->tag(), player.player_id);
}

TEST_F(RowTest, AnAllysTypeDecidesRelationAndPoints) {
    // Indexed by type. Relation and points do not go together: type 2 has the relation text of
    // type 0 but the 10 points of type 1.
    const char* const expected[][2] = {
        {"冒险家", "可获有友情点:5"}, {"好基友", "可获有友情点:10"}, {"冒险家", "可获有友情点:10"}};
    for (int type = 0; type < 3; ++type) {
        show(friendsListItemCreateor::getTopSpriteForFightHero(anyAlly(type)));
        EXPECT_THAT(texts(), IsSupersetOf(expected[type]));
    }
}

TEST_F(RowTest, AnOfferWithoutItsPictureKeepsTheEmptyFrame) {
    allowMissing("nothing.png");
    show(storeListItemCreateor::getTopSprite("礼包", "说明", "nothing.png", "6元"));
    // The frame must still be drawn, with nothing put inside it in place of the picture.
    EXPECT_TRUE(expect("银方框").node.lock()->children().empty());
}

TEST_F(RowTest, EachTextOfARowHasTheKindSizeAndColourOfItsBuilder) {
    using enum TextLook::Kind;
    constexpr Color kName{0, 228, 255};
    const HeroData hero = anyHero();
    const ChipItem& chip = *gameData.chipList.at(0);
    EquipData sword = anyEquipment();
    sword.equip_name = "剑";
    sword.attack = 20;
    sword.state = EQUIP_STATE_FREE;
    // Copied after the changes above, so the two swords differ only in their state.
    EquipData worn = sword;
    worn.state = EQUIP_STATE_WORN;
    const FriendData player = anyFriend();
    const FightingFriend ally = anyAlly(1);
    const FightingFriend stranger = anyAlly(0);
    // The leader skill's text, looked for below, is made from this name, so an empty one would
    // make that check pointless.
    ASSERT_FALSE(ally.hero_leader_name.empty());
    const auto warned = HeroListItemCreateor::getTopSprite(hero);
    warned->childByTag(TAG_ROW_LEADERSHIP_WARNING)->setVisible(true);

    using Looks = std::vector<std::pair<Target, TextLook>>;
    // Pairs each content with the texts to look for and their expected kind, size and colour. A
    // plain text matches a part, as "等级:" does before any level; exactly() is for names and
    // numbers that might also occur inside another text.
    const std::vector<std::pair<Ref<Node>, Looks>> rows{
        {warned,
         {{Target(hero.hero_name).exactly(), {Shadowed, 26, kWhite}},
          {Target(std::to_string(hero.hp)).exactly(), {Bitmap, 0, kWhite}},
          {"统率力不足", {Shadowed, 24, kRed}}}},
        {HeroListItemCreateor::getTopSpriteForSell(hero, {}),
         {{Target(hero.hero_name).exactly(), {Shadowed, 26, kWhite}},
          {Target(std::to_string(hero.sell_price)).exactly(), {Bitmap, 0, kWhite}}}},
        {ChipListItemCreateor::getTopSprite(chip, 3),
         {{chip.chip_name, {Shadowed, 27, kWhite}}, {"可使用万能碎片", {Shadowed, 24, kWhite}}}},
        {EquipListItemCreateor::getTopSprite(sword),
         {{Target("剑").exactly(), {Shadowed, 26, kName}},
          {"攻击+20", {Shadowed, 22, kWhite}},
          {"需要等级", {Shadowed, 22, {255, 66, 0}}}}},
        {EquipListItemCreateor::getTopSprite(worn), {{"装备中", {Shadowed, 22, kGreen}}}},
        {EquipListItemCreateor::getTopSpriteForSale(sword, {}),
         {{Target("剑").exactly(), {Shadowed, 26, kName}},
          {Target(std::to_string(sword.sell_price)).exactly(), {Bitmap, 0, kWhite}}}},
        {friendsListItemCreateor::getTopSprite(player),
         {{Target(player.player_nickname).exactly(), {Shadowed, 26, kWhite}},
          {"等级:", {Shadowed, 26, {179, 254, 1}}},
          {"可领取体力", {Shadowed, 24, kGreen}}}},
        {friendsListItemCreateor::getTopSpriteForFightHero(ally),
         {{Target(ally.player_nickname).exactly(), {Shadowed, 26, kWhite}},
          {"好基友", {Shadowed, 24, kGreen}},
          {"等级:", {Shadowed, 20, kWhite}},
          {"可获有友情点", {Shadowed, 24, {255, 255, 100}}},
          {leaderSkillName(ally.hero_leader_name, ally.hero_leader_level), {Shadowed, 24, kGreen}}}},
        {friendsListItemCreateor::getTopSpriteForFightHero(stranger), {{"冒险家", {Shadowed, 24, kName}}}},
        {propertyListItemCreateor::getTopSprite("药水", "回复体力", "nothing", 5),
         {{"药水", {Shadowed, 31, kName}},
          {"数量:5", {Shadowed, 26, kGreen}},
          {"回复体力", {Shadowed, 21, kWhite}}}},
        {storeListItemCreateor::getTopSprite("礼包", "说明", "", "6元"),
         {{"礼包", {Shadowed, 31, kName}},
          {"说明", {Shadowed, 21, kWhite}},
          {"6元", {Shadowed, 27, {255, 228, 0}}}}},
    };
    allowMissing("nothing.png");
    for (const auto& [content, looks] : rows) {
        show(content);
        // The target is printed on failure, because one loop covers every row and the line alone
        // would not tell which text was wrong.
        for (const auto& [text, look] : looks) EXPECT_EQ(textLook(text), look) << text.describe();
    }
}

TEST_F(RowTest, EveryKindOfRowIsDrawnFromTheVeteransData) {
    const HeroData hero = anyHero();
    const HeroData& other = *gameData.heroList.at(8);
    const ChipItem& chip = *gameData.chipList.at(0);
    const EquipData equipment = anyEquipment();
    const EquipData& spare = *gameData.equipList.back();
    // This row and the next are set up by hand so that the picture also covers a ticked row and a
    // disabled one without its box.
    const auto ticked = GCHeroListSelectorItem::create(other, HERO_LIST_STYLE_PRICE);
    ticked->setSelect(true);
    const auto dimmed = GCHeroListSelectorItem::create(other, HERO_LIST_STYLE_MAGIC);
    dimmed->setEnable(false);
    dimmed->checkBox().setVisible(false);
    const auto warned = HeroListItemCreateor::getTopSprite(other);
    warned->childByTag(TAG_ROW_LEADERSHIP_WARNING)->setVisible(true);
    showList({
        {GCHeroListItem::create(hero), HeroListItemCreateor::getTopSprite(hero)},
        {GCHeroListSelectorItem::create(hero.type, "7", hero.five_e, HERO_LIST_STYLE_MAGIC),
         HeroListItemCreateor::getTopSprite(hero)},
        {ticked, HeroListItemCreateor::getTopSpriteForSell(other, {})},
        {dimmed, warned},
        {GLListSprite::create(kListRow), ChipListItemCreateor::getTopSprite(chip, 3)},
        {GCEquipListItem::create({}), EquipListItemCreateor::getTopSprite(equipment)},
        {GCEquipListItem::create({}), EquipListItemCreateor::getTopSprite(spare)},
        {GCEquipListSelectorItem::create({}, EQUIP_LIST_STYLE_PRICE),
         EquipListItemCreateor::getTopSpriteForSale(spare, {})},
    });
    // The chip's line ends in a full-width colon and the number, while the level and amount lines
    // further down use a plain colon; the expected texts must keep that difference.
    EXPECT_THAT(texts(), IsSupersetOf({hero.hero_name, std::to_string(hero.hp),
                                       std::to_string(hero.witchcraft), std::to_string(other.sell_price),
                                       fmt::format("{}  ({}/{})", chip.chip_name, chip.count, chip.num),
                                       std::string("可使用万能碎片：3"), std::to_string(spare.sell_price)}));
    snap("rows-bag");

    const FriendData player = anyFriend();
    const FightingFriend ally = anyAlly(1);
    const Property_data& item = *gameData.propertyList.at(0);
    const ShopData& good = *gameData.shopList.at(0);
    // The property builder takes the bare picture name and adds the ending itself, whereas the
    // store builder expects the name with .png already on it.
    showList({
        {GCFriendsListSelectorItem::create(player.five_e), friendsListItemCreateor::getTopSprite(player)},
        {GCFriendsListSelectorItem::create(player.five_e),
         friendsListItemCreateor::getTopSprite(player, {}, {})},
        {GCFriendListChooseItem::create(player.five_e, {}), friendsListItemCreateor::getTopSprite(player)},
        {GCFriendsListSelectorItem::create(ally.five_e),
         friendsListItemCreateor::getTopSpriteForFightHero(ally)},
        {propertyListItemCreateor::getBgSprite(GLListSprite::create(kListRow)),
         propertyListItemCreateor::getTopSprite(item.name, item.intro, item.filesign, item.num)},
        {GLListSprite::create(kListRow),
         storeListItemCreateor::getTopSprite(good.good_name, good.intro, good.filesign + ".png", "30元")},
    });
    EXPECT_THAT(texts(), IsSupersetOf({fmt::format("等级:{}", player.player_level), ally.player_nickname,
                                       leaderSkillName(ally.hero_leader_name, ally.hero_leader_level),
                                       fmt::format("数量:{}", item.num), good.intro}));
    // Added straight to the scene, since show() would remove the list that belongs in the same
    // picture.
    scene().add(GCHeroPvpItem::create("金", true, {}), Point{323, 200});
    scene().add(GCHeroPvpItem::create("木", false, {}), Point{323, 70});
    // Neither name contains the other, so both boards have to be there for this to hold.
    EXPECT_TRUE(shows("木板128金.png") && shows("木板128.png"));
    snap("rows-others");
}

}  // namespace
}  // namespace vaskor
