/*
 * Plays the motions of battle cards on a test scene and checks what is drawn and how long it
 * takes. The fixture fixes the battle time unit first, because most durations here are multiples
 * of it. Cards are added by board position or by point, a motion is started, and frames are
 * stepped until the card has no actions left or a given time has passed. The later tests cover the
 * blood bar, buff icons, death and revival, calls on cards that have nothing to show, and a full
 * board of twelve.
 */
#include <limits>

#include "CardSprite.h"
#include "WidgetTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

// Seconds per battle time unit in these tests. Waits are written as multiples of it, so 3 * kUnit
// is 0.9 seconds.
constexpr float kUnit = 0.3f;

class CardTest : public WidgetTest {
protected:
    CardTest() { gameData.battleTimeUnit = kUnit; }

    Ref<CardSprite> addCard(const CardRole& role, int breaks = 0) {
        return scene().add(CardSprite::create(CardFace::of(anyHero(), breaks), role));
    }
    Ref<CardSprite> addHero(int position) { return addCard({.position = position, .isHero = true}); }

    /// How long the card keeps moving, to a frame.
    double secondsBusy(const Node& card) {
        // Counts frames and takes 60 of them for a second, so the result is a multiple of 1/60.
        // The tolerance of 0.02 used by the tests is a little more than one such frame.
        const auto start = frame();
        waitUntil([&] { return !card.hasActions(); });
        return static_cast<double>(frame() - start) / 60;
    }
    // Reads the bar that is drawn, which lags behind CardSprite::getNowPercent while a blow is on
    // its way. The bar must be on the screen.
    float bloodShown() {
        return std::static_pointer_cast<ProgressBar>(expect("战斗血条.png").node.lock())->percent();
    }
};

TEST_F(CardTest, StarsGrowLeftwardsWithTheRarity) {
    // No rarity is higher than 7, so a larger figure cannot push stars off the card.
    for (const auto& [rarity, stars] :
         {std::pair{"7", 7u}, {"1", 1u}, {"0", 0u}, {"", 0u}, {"-2", 0u}, {"50", 7u}, {"2147483647", 7u}}) {
        CardFace face = CardFace::of(anyHero());
        face.rarity = rarity;
        // Clears the card of the previous round, or its stars would be counted with the new ones.
        scene().removeAllChildren();
        scene().add(CardSprite::create(face, kScreenCentre));
        const auto places = placesOf("卡片星星");
        ASSERT_EQ(places.size(), stars) << rarity;
        // Without stars the list of places is empty, and front() and back() below must not be
        // called.
        if (stars == 0) continue;
        EXPECT_EQ(places.back(), Point(168, 32));
        // The last star stays at x 168 and each further one is 15 to the left: one star gives 183
        // - 15 = 168, seven give 183 - 105 = 78. The product is unsigned but never exceeds 105, so
        // the subtraction cannot wrap.
        EXPECT_EQ(places.front(), Point(183 - 15 * stars, 32));
    }
}

TEST_F(CardTest, HiddenStarsPopInOneByOne) {
    CardFace face = CardFace::of(anyHero());
    face.rarity = "3";
    const auto card = scene().add(CardSprite::create(face, kScreenCentre));
    card->HideStar();
    step();
    card->ShowStar();
    // Puts the checks between two stars: at 0.45 seconds there is none, at 0.65 one, at 0.85 two
    // and at 1.05 all three.
    wait(0.45);
    for (const unsigned stars : {0, 1, 2, 3}) {
        EXPECT_EQ(count("卡片星星"), stars);
        wait(0.2);
    }
}

TEST_F(CardTest, MotionsLastTheirMultipleOfTheUnitAtTheirStartAndEndAtHome) {
    struct Motion {
        const char* name;
        std::function<void(CardSprite&)> start;
        // The whole duration in battle time units. The skill, for example, takes 13/12 of a unit,
        // which is 0.975 seconds at a unit of 0.9.
        double units;
    };
    const Motion motions[] = {
        {"walk", &CardSprite::HeroWalk, 1},
        {"attack", &CardSprite::NormalAtt, 2},
        {"skill", &CardSprite::SkillAtt, 13.0 / 12},
        {"run",
         [](CardSprite& card) {
             card.SkillRunAtt({320, 600});
         },
         0.9},
        {"heal", &CardSprite::NormalRec, 7.0 / 3},
        {"hit", &CardSprite::CardgetAtt, 1.2 + 7.0 / 6},
        {"miss", [](CardSprite& card) { card.AttMiss(0); }, 7.0 / 6},
        {"no miss", [](CardSprite& card) { card.AttMiss(1); }, 0},
        {"return", &CardSprite::MoveDone, 1},
        {"fade out", &CardSprite::FadeOutCard, 0.5},
        {"fade in", &CardSprite::FadeInCard, 3},
        {"vanish", &CardSprite::SkillHideAtt, 4},
        {"death", &CardSprite::Dead, 3},
    };
    for (const Motion& motion : motions) {
        for (const float unit : {0.15f, 0.9f}) {
            SCOPED_TRACE(fmt::format("{} at {}", motion.name, unit));
            const auto card = addHero(4);
            gameData.battleTimeUnit = unit;
            motion.start(*card);
            // Changes the unit while the motion is already running. A motion that read it again on
            // the way would last far longer than the check below allows.
            gameData.battleTimeUnit = 5;
            EXPECT_NEAR(secondsBusy(*card), motion.units * unit, 0.02);
            // Motions such as the run to (320, 600) leave the place of position 4, so position,
            // scale and rotation must all be restored at the end.
            EXPECT_EQ(card->position(), Point(494, 306));
            EXPECT_FLOAT_EQ(card->scale(), 0.75f);
            EXPECT_FLOAT_EQ(card->rotation(), 0);
            card->removeFromParent();
        }
    }
}

TEST_F(CardTest, VanishingSkillRisesUnseenAndFadesBackAfterOneUnit) {
    const auto card = addHero(0);
    card->SkillHideAtt();
    // After three quarters of a unit the card is 55 above its home and nothing of it is drawn. The
    // remaining 3.25 units make up the 4 that the whole motion takes.
    wait(0.75 * kUnit);
    EXPECT_EQ(card->position(), Point(146, 306 + 55));
    EXPECT_TRUE(driver::Screen().everything().empty());
    EXPECT_NEAR(secondsBusy(*card), 3.25 * kUnit, 0.04);
    EXPECT_EQ(card->position(), card->GetHomePoint());
    EXPECT_TRUE(shows(anyHero().short_name));
}

TEST_F(CardTest, WalkLagAndJumpIgnoreTheBattleSpeed) {
    const auto second = addHero(2);
    second->HeroWalk();
    // The card at position 2 starts its walk 0.2 seconds late, whatever the unit is: 0.2 + 0.3 =
    // 0.5 seconds. The card at position 4 in the table of motions has no such lag.
    EXPECT_NEAR(secondsBusy(*second), 0.2 + kUnit, 0.02);

    const auto walker = scene().add(CardSprite::create(anyHero(), {200, 500}));
    // Moves the card away from the point it was created with, to show that the jump ends at that
    // point and not where it began.
    walker->setPosition({0, 0});
    walker->Jump();
    EXPECT_NEAR(secondsBusy(*walker), 0.695, 0.02);
    EXPECT_EQ(walker->position(), Point(200, 500));
}

TEST_F(CardTest, MoveDoneCancelsTheRunningMotion) {
    const auto card = addHero(0);
    card->NormalRec();
    wait(kUnit);
    // One unit into a motion of 7/3 units, 4/3 are still to come. Exactly one unit is left after
    // this call, so the return replaces the rest and is not queued behind it.
    card->MoveDone();
    EXPECT_NEAR(secondsBusy(*card), kUnit, 0.02);
}

TEST_F(CardTest, AnEnemyIsUnseenUntilItFadesIn) {
    const auto enemy = addCard({.position = 3, .big = true}, 2);
    wait(0.15);
    EXPECT_TRUE(driver::Screen().everything().empty());
    // The percentage is set while the card is still unseen and must hold once the bar appears with
    // the fade, which takes 3 units.
    enemy->SetbloodPercent(60);
    enemy->FadeInCard();
    wait(3 * kUnit);
    EXPECT_EQ(enemy->position(), Point(320, 627));
    EXPECT_EQ(enemy->scale(), 1);
    EXPECT_TRUE(shows(anyHero().short_name) && shows("_card.png") && shows("uncommon.png"));
    EXPECT_EQ(bloodShown(), 60);
}

TEST_F(CardTest, BloodFallsWhenTheBlowLands) {
    const auto card = addHero(0);
    card->FadeInBlood();
    card->CutBlood(80, 37.9f);
    // The card's own figure changes at once and drops the fraction, while the bar keeps 100 until
    // the blow lands, between 0.9 and 1.6 units later, and then shows 37.9.
    EXPECT_EQ(card->getNowPercent(), 37);
    wait(0.9 * kUnit);
    EXPECT_EQ(bloodShown(), 100);
    wait(0.7 * kUnit);
    EXPECT_FLOAT_EQ(bloodShown(), 37.9f);

    // Not a number counts as no blood left. Converting it to an integer unchecked would be
    // undefined.
    card->CutBlood(37, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(card->getNowPercent(), 0);
    wait(3 * kUnit);
    card->FadeOutBlood();
    expectGone("战斗血条", 2.6 * kUnit);
}

TEST_F(CardTest, ARepeatedBuffReplacesItsIcon) {
    const auto card = addHero(0);
    // Five calls leave two icons: the second 0 takes the place of the first, and -1 is no kind of
    // buff.
    for (const int kind : {0, 4, 0, 5, -1}) card->SetAddition(kind);
    wait(kUnit);
    EXPECT_THAT(placesOf("图标.png"), ElementsAre(Point(200, 200), Point(200, 80)));
    card->RemoveAllAddition();
    EXPECT_FALSE(shows("图标.png"));
}

TEST_F(CardTest, DeathLeavesAGraveAndMarksOnlyThatHero) {
    auto& forms = gameData.playerData.fightFormList;
    forms = {make<HeroForm>(), make<HeroForm>()};
    // Matches the position of the hero below, so the death must mark this form and leave the other
    // one alone.
    forms[1]->pos = 4;
    const auto hero = addHero(4);
    const auto enemy = addCard({.position = 1});
    enemy->FadeInCard();
    hero->SetAddition(1);
    for (const auto& card : {hero, enemy}) card->Dead();
    // Comes after the death on purpose: a dead card must not get its blood bar back, so the grave
    // stays the only thing drawn.
    hero->FadeInBlood();
    wait(3.2 * kUnit);

    EXPECT_FALSE(forms[0]->isDead);
    EXPECT_TRUE(forms[1]->isDead);
    ASSERT_EQ(driver::Screen().everything().size(), 1u);
    EXPECT_LT((expect("坟墓UI").middle - hero->GetHomePoint()).length(), 0.1f);

    // Both cards get the same calls, but only the hero comes back as a card to revive; the enemy
    // would raise the counts below to two.
    for (const auto& card : {hero, enemy}) {
        card->ShowDead(true);
        card->ShowDeadLabel(true);
    }
    // With true the label waits: nothing shows at 2.8 units, and everything is there by 2.8 + 1.5
    // = 4.3 units.
    wait(2.8 * kUnit);
    EXPECT_FALSE(shows("死亡叠加") || shows("点击復活"));
    wait(1.5 * kUnit);
    for (const char* part : {"死亡叠加", "复活UI", "点击復活", "_card.png"})
        EXPECT_EQ(count(part), 1u) << part;
}

TEST_F(CardTest, PlaceholdersAndRemovedCardsIgnoreEveryCall) {
    // The reference keeps the card alive after it has left the scene, so the calls below reach a
    // valid object that has lost its children.
    const auto removed = addHero(0);
    removed->removeFromParent();
    const auto placeholder = scene().add(CardSprite::create(6));
    for (const auto& card : {removed, placeholder}) {
        for (const auto operation :
             {&CardSprite::HideStar, &CardSprite::ShowStar, &CardSprite::FadeInBlood,
              &CardSprite::FadeOutBlood, &CardSprite::RemoveAllAddition, &CardSprite::SkillHideAtt,
              &CardSprite::FadeInCard, &CardSprite::FadeOutCard, &CardSprite::Dead}) {
            (*card.*operation)();
        }
        card->SetbloodPercent(5);
        card->CutBlood(5, 1);
        card->SetAddition(0);
        card->ShowDead(false);
        card->ShowDeadLabel(false);
        EXPECT_TRUE(card->children().empty());
        EXPECT_FALSE(card->hasActions() || card->isDead());
    }
    removed->NormalAtt();
    EXPECT_FALSE(removed->hasActions());
}

TEST_F(CardTest, MissingArtAndImpossiblePositionsAreLeftOut) {
    allowMissing("卡片-风.png");
    allowMissing("nobody.png");
    scene().add(
        CardSprite::create({.picture = "nobody.png", .name = "无名", .element = "风"}, kScreenCentre));
    // Board positions run from 0 to 11, so 12 is the first impossible one. The card is still
    // created, but it shows no name, and the log tells of the position.
    const auto stray = addHero(12);
    stray->NormalAtt();
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("无名"));
    EXPECT_TRUE(logged("board position 12"));
}

TEST_F(CardTest, TheVeteransHeroesFillABoard) {
    for (int position = 0; position < 12; ++position) {
        const auto face = CardFace::of(*gameData.heroList.at(position), position % 3);
        const CardRole role{
            .position = position, .isHero = position % 2 == 0, .big = position == 9, .dead = position == 10};
        const auto card = scene().add(CardSprite::create(face, role));
        if (role.dead) {
            // With false the label comes without the delay. This card gets no blood bar, hence
            // twelve cards but eleven bars below.
            card->ShowDeadLabel(false);
            continue;
        }
        card->SetbloodPercent(static_cast<float>(100 - 8 * position));
        card->FadeInCard();
        // Gives the cards different sets of buffs: position 8 gets kinds 0 to 5 one by one,
        // position 11 gets 0, 2, 4, 6 and 8, and positions 0 to 2 get none.
        for (int kind = 0; kind < position - 2; kind += 1 + position % 2) card->SetAddition(kind);
    }
    wait(3.7 * kUnit);
    EXPECT_EQ(count("_card.png"), 12u);
    EXPECT_EQ(count("战斗血条.png"), 11u);
    using enum TextLook::Kind;
    EXPECT_EQ(textLook(Target(gameData.heroList.at(0)->hero_name).exactly()),
              (TextLook{Shadowed, 20, kWhite}));
    EXPECT_EQ(textLook("点击復活"), (TextLook{Shadowed, 35, kWhite}));
    snap("cards");
}

}  // namespace
}  // namespace vaskor
