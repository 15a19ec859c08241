/*
 * Opens the reward reveal by calling MainFrameScene directly with reward JSON, then checks what is
 * drawn, what is stored in gameData and when a tap closes it. The fixture logs in and builds the
 * rewards from the account's own heroes and equipment, after which a test overrides single fields
 * to reach one case. The reveal ignores taps at first, so a test lets enough time pass before it
 * calls closesOnATap(). Stored equipment is judged by how far gameData.equipList has grown since
 * before the reveal.
 */
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "Server/Forms.h"

namespace vaskor {
namespace {

class RewardRevealJourney : public Journey {
protected:
    void SetUp() override { loginAs(); }

    // Two pieces, of which the first has two bonuses.
    Json::Value equipment() {
        // The account is copied once, so both pieces come from the same state. Indexes 5 and 6 go
        // through at(), so the account must hold at least seven pieces.
        const sandbox::Account owner = account();
        Json::Value pieces;
        for (const int index : {5, 6})
            pieces.append(sandbox::equipmentJson(owner, owner.equipment.at(index)));
        // Of the five keys set here, only attack and hit end up above zero. One is a number and
        // the other a string, so both forms of a value pass through the reveal.
        for (const char* key : {"s_hp", "s_avoid", "s_knocking"}) pieces[0][key] = 0;
        pieces[0]["s_attack"] = 120;
        pieces[0]["s_hit"] = "7";
        return pieces;
    }

    Json::Value heroes() {
        const sandbox::Account owner = account();
        Json::Value cards;
        cards.append(sandbox::heroJson(owner, owner.heroes.front()));
        return cards;
    }

    // The result is read straight after the tap, and it is true whenever the dialog is absent by
    // then. A false result does no harm: the same call can be made again later.
    bool closesOnATap() {
        tap(kScreenCentre);
        return !_MainFrameView.childByTag(DIALOG_REWARD_REVEAL);
    }
};

TEST_F(RewardRevealJourney, ShowsTheFirstPieceStoresAllAndClosesOnlyAfterThePause) {
    const Json::Value pieces = equipment();
    const std::size_t held = gameData.equipList.size();

    MainFrameScene::mainShowequ(REVEAL_EQUIPMENT, pieces);
    wait(2);
    snap("reveal-equipment");
    EXPECT_EQ(gameData.equipList.size(), held + 2);
    EXPECT_TRUE(shows(pieces[0]["equip_name"].asString()));
    EXPECT_FALSE(shows(pieces[1]["equip_name"].asString()));
    // Rows start at 600 and go down by 40. Life is zero and takes no row; if it kept one, attack
    // would stand at 560 and hit at 520.
    EXPECT_NEAR(expect("攻击力文字").middle.y, 600, 1);
    EXPECT_NEAR(expect("命中率文字").middle.y, 560, 1);
    EXPECT_FALSE(shows("生命值文字"));

    // A tap after 2 seconds is ignored and one 0.4 later closes the reveal, which is where the 2.4
    // waits of the other tests come from.
    EXPECT_FALSE(closesOnATap());
    wait(0.4);
    EXPECT_TRUE(closesOnATap());
}

// Pieces of two bonuses as the server sends them. Of the bonuses only life, attack, dodge, aim and critical
// hits have rows; a defence takes none.
TEST_F(RewardRevealJourney, EachBonusWithARowTakesTheNextOne) {
    const struct {
        int kind;
        std::vector<std::pair<const char*, const char*>> rows;  // caption and value, from the top
    } pieces[] = {
        {209, {{"攻击力文字", "+60"}, {"暴击率文字", "+3"}}},
        {211, {{"生命值文字", "+120"}, {"回避率文字", "+3"}}},
        {210, {{"生命值文字", "+180"}}},  // and 12 of defence
    };
    const sandbox::Account owner = account();
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.kind);
        Json::Value rewards;
        // The result of the search is dereferenced unchecked, so the account must own a piece of
        // each listed kind.
        rewards.append(sandbox::equipmentJson(
            owner, *std::ranges::find(owner.equipment, piece.kind, &sandbox::Equipment::kind)));
        MainFrameScene::mainShowequ(REVEAL_EQUIPMENT, rewards);
        wait(2.4);
        if (piece.kind == 210) snap("reveal-defence");
        float top = 600;
        for (const auto& [caption, value] : piece.rows) {
            EXPECT_NEAR(expect(caption).middle.y, top, 1) << caption;
            // A value stands 3 below its caption. For kind 209 the captions are expected at 600
            // and 560, the values at 597 and 557.
            EXPECT_NEAR(expect(Target(value).exactly()).middle.y, top - 3, 1) << value;
            top -= 40;
        }
        // Counts the captions in the area of the rows, so a row that the list does not name fails
        // too: for kind 210 a defence row would make two instead of one.
        EXPECT_EQ(count(Target("文字.png").within({200, 420, 220, 200})), piece.rows.size());
        EXPECT_TRUE(closesOnATap());
    }
}

TEST_F(RewardRevealJourney, OutlastsALevelUpScreenThatClosesByItself) {
    const Json::Value pieces = equipment();
    MainFrameScene::isupgrade();
    MainFrameScene::mainShowequ(REVEAL_EQUIPMENT, pieces);
    wait(9);
    EXPECT_TRUE(closesOnATap());
}

TEST_F(RewardRevealJourney, OtherKindsAndEmptyRewardsStoreNothing) {
    const struct {
        int kind;
        Json::Value rewards;
        std::string shown;
    } cases[] = {
        {REVEAL_CARD, heroes(), heroes()[0]["hero_name"].asString()},
        {REVEAL_MOUNT, equipment(), "恭喜你获得坐骑【"},
        {REVEAL_EQUIPMENT, {}, "获得装备大字"},
        {42, equipment(), "获得卡片光线"},
    };
    // Taken once before all the cases and compared only at the end, after the small reveal as
    // well, so equipment stored by any of them shows up there.
    const std::size_t held = gameData.equipList.size();
    for (const auto& reveal : cases) {
        MainFrameScene::mainShowequ(reveal.kind, reveal.rewards);
        wait(2.4);
        expect(reveal.shown);
        snap("reveal-" + std::to_string(reveal.kind));
        EXPECT_TRUE(closesOnATap());
    }

    MainFrameScene::getEquip(REVEAL_CARD, cases[0].rewards);
    wait(0.4);
    expect("恭喜你获得卡片【");
    snap("reveal-small");
    press("点击屏幕继续");
    EXPECT_FALSE(shows("恭喜你获得"));
    EXPECT_EQ(gameData.equipList.size(), held);
}

TEST_F(RewardRevealJourney, ACardShowsItsRarityInStarsUpToSeven) {
    // A rarity of 3 gives three stars, while 100 is held at seven. It is passed as text.
    for (const auto& [rarity, stars] : {std::pair{"3", 3u}, std::pair{"100", 7u}}) {
        Json::Value cards = heroes();
        cards[0]["uncommon"] = rarity;
        MainFrameScene::mainShowequ(REVEAL_CARD, cards);
        wait(2.4);
        EXPECT_EQ(count(Target("星星.png").exactly()), stars) << rarity;
        EXPECT_TRUE(closesOnATap());
    }
}

// Only the screens' own shortening writes the texts that it cuts to the log.
TEST_F(RewardRevealJourney, ACardsLongDescriptionIsCutWithoutALineInTheLog) {
    Json::Value cards = heroes();
    const auto hero = findById(gameData.baseHeroList, cards[0]["hero_id"].asInt());
    ASSERT_TRUE(hero);
    std::string intro;
    for (int i = 0; i < 90; ++i) intro += i % 2 ? "雪" : "山";
    // The description is changed in the base hero list and not in the card, so the reveal has to
    // look it up there by the card's hero_id.
    hero->intro = intro;
    // Ninety characters keep their first 81, of three bytes each.
    const std::string shown = intro.substr(0, 81 * 3) + "...";

    MainFrameScene::mainShowequ(REVEAL_CARD, cards);
    wait(2.4);
    expect(Target(shown).exactly());
    // Thirty bytes are the first ten characters. They begin both the whole text and the cut one,
    // so a log line with either would be found.
    EXPECT_FALSE(logged(intro.substr(0, 30)));
    EXPECT_TRUE(closesOnATap());
}

}  // namespace
}  // namespace vaskor
