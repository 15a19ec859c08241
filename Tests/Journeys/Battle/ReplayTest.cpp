// Scripts and results written by hand, for what the sandbox server sends rarely or never.
#include <bit>
#include <cstdint>

#include "BattleJourney.h"
#include "GLParticleSystemQuad.h"

namespace vaskor {
namespace {

// Each test plays a script of its own through replay(), which hands it straight to the battle
// scene, so no wave is requested unless the test moves on to another one. wave() reads the hero
// list and the fight form, so both must be filled before it is called.
class ScriptReplay : public BattleJourney {
protected:
    ScriptReplay() { loginAs(); }

    /// A last wave against one enemy at position 1. "HERO" in the entries stands for a hero's position.
    static std::string wave(std::string entries, std::string_view moreKeys = "",
                            std::string_view moreEnemies = "") {
        // The search starts again from the front each time. That ends because the digits put in
        // never contain "HERO". The word stands outside quotes in the scripts, so it turns into a
        // plain JSON number.
        for (auto at = entries.find("HERO"); at != std::string::npos; at = entries.find("HERO")) {
            entries.replace(at, 4, std::to_string(placeOf(0)));
        }
        // Doubled braces come out as single ones. The extra pieces are pasted in as they are, so
        // `moreKeys` must end with its own comma and `moreEnemies` must begin with one, or the
        // JSON does not parse and replay() throws on the empty value.
        return fmt::format(
            R"({{{} "dup_end": true, "fight_ani": [{}], "fight_enemy": [{{"pos": 4, "blood": 9}},
            {{"pos": 1, "blood": 2000, "surplus_blood": 1500, "filesign": "{}", "five_e": "火", "uncommon": "1",
              "type": "{}"}}{}]}})",
            moreKeys, entries, gameData.heroList[0]->filesign, gameData.heroList[0]->type, moreEnemies);
    }

    /// The particles of that definition on the battle.
    std::vector<Point> particlesOf(std::string_view file) const {
        // Only direct children of the battle are looked at, and the file is matched by its ending,
        // so a folder in front of the name does not matter.
        std::vector<Point> places;
        for (const auto& child : view(VIEW_BATTLE)->children()) {
            const auto particles = std::dynamic_pointer_cast<GLParticleSystemQuad>(child);
            if (particles && particles->file.ends_with(file)) places.push_back(particles->position());
        }
        return places;
    }

    // The area is the strip of the top bar, so the same digits on a card or in a flying number do
    // not count.
    static Target counter(const char* text) { return Target(text).exactly().within({0, 910, 300, 50}); }
};

TEST_F(ScriptReplay, ShowsBarsNumbersBuffsDropsAndDeaths) {
    // The entries also mix in odd forms that must be survived: a null target, a value given as a
    // string, and a drop of the unknown type 7. The expectations below follow the order of the
    // entries, because each picture is on screen only for a while.
    replay(wave(R"(
        {"type": 1, "bout": 7},
        {"attack_src_pos": HERO, "attack_target": [null, {"pos": 1, "val": 500, "surplus_hp": 1000, "hp": 2000,
                                                          "drop": [{"type": 0, "gold": 35}, {"type": 1}]}]},
        {"attack_src_pos": 1, "attack_target": [{"pos": HERO, "val": 0, "surplus_hp": 5, "hp": 5}]},
        {"attack_src_pos": 1, "attack_stype": 1,
         "attack_target": [{"pos": 1, "val": "120", "surplus_hp": 1120, "hp": 2000, "drop": [{"type": 7}]}]},
        {"attack_src_pos": HERO, "attack_stype": 2, "attack_effect": {"adv": 12}},
        {"attack_src_pos": HERO, "attack_target": [{"pos": 1, "val": 1120, "iscrit": true, "die": 1, "hp": 2000,
                                                    "drop": [{"type": 2}]}]},
        {"type": 2, "state": true})"));
    EXPECT_TRUE(shows("BOSS战"));
    expect("回合 7/30");
    const auto enemy = cardsAt(1).at(0);
    // The card starts from the wave's enemy entry: 1500 of 2000 is 75 percent. The first blow then
    // leaves 1000 of 2000, hence 50 below.
    EXPECT_EQ(enemy->getNowPercent(), 75);

    EXPECT_NEAR(expect("-500").middle.y, 627, 1);
    EXPECT_EQ(enemy->getNowPercent(), 50);
    EXPECT_TRUE(shows(counter("35")) && shows(counter("0")));
    expect("战斗UI-MISS");
    expect("掉宝-金钱", 1);
    expect("+120");
    expect("加防御图标");
    // The entry's source is the hero, so the icon must not appear in the upper half of the screen,
    // where the enemies stand.
    EXPECT_EQ(count(Target("加防御图标").within({0, 480, 640, 480})), 0);
    // The heal left 1120, so this blow takes exactly the rest. The entry gives no remaining
    // health, only `die`.
    expect("-1120");
    EXPECT_TRUE(enemy->isDead() && shows(counter("1")));
    expect("战斗胜利1");
    EXPECT_TRUE(played("misseffect") && played("herodead") && played("getmoney"));
}

// A number waits off the screen at full size for half a unit, then jumps to its target shrunk and clear,
// grows out of it over a unit (a critical one to 1.2), holds there, and shrinks away.
TEST_F(ScriptReplay, ANumberWaitsOffTheScreenThenGrowsOutOfItsTarget) {
    replay(wave(
        R"({"attack_src_pos": HERO, "attack_target": [{"pos": 1, "val": 500, "iscrit": true, "hp": 2000}]},
                   {"attack_src_pos": 1, "attack_target": [{"pos": HERO, "val": 0, "hp": 5}]},
                   {"type": 2, "state": true})"));
    // A blow's number is text while a miss is a picture, so a node is recognised by either. Null
    // means it has not been added yet or is already gone.
    const auto numberOf = [&](std::string_view text) -> Ref<Node> {
        for (const auto& child : view(VIEW_BATTLE)->children()) {
            if (child->shownText() == text) return child;
            const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
            if (sprite && sprite->frame() && sprite->frame()->name == text) return child;
        }
        return nullptr;
    };
    // With a unit of 0.3 s this is 18 frames: the wait ends at frame 9, the growth at 27, the hold
    // at 54 and the fading at 63.
    const float framesPerUnit = BattleScene::getDur1() * 60;
    struct Shown {
        std::string_view name;
        Point target;
        float grown;
    };
    for (const Shown& shown : {Shown{"-500", CardSprite::homePointOf(1), 1.2f},
                               Shown{"战斗UI-MISS.png", CardSprite::homePointOf(placeOf(0)), 1}}) {
        SCOPED_TRACE(shown.name);
        waitUntil([&] { return numberOf(shown.name) != nullptr; });
        const auto number = numberOf(shown.name);
        EXPECT_EQ(number->z(), 5);
        // All later moments are counted from this frame and not from the previous check, so the
        // rounding down to whole frames does not add up.
        const std::int64_t added = frame();
        // Its first frames and the last before half a unit.
        for (const int frames : {0, 1, static_cast<int>(framesPerUnit / 2) - 1}) {
            step(static_cast<int>(added + frames - frame()));
            EXPECT_TRUE(number->visible()) << frames;
            EXPECT_EQ(number->position(), Point(-1000, -1000)) << frames;
            EXPECT_FLOAT_EQ(number->scale(), 1) << frames;
        }
        // At 18 frames a unit this goes from frame 8 to frame 10, just past the jump, when the
        // number has hardly begun to grow.
        step(2);
        EXPECT_TRUE(number->visible());
        EXPECT_EQ(number->position(), shown.target);
        EXPECT_LT(number->scale(), 0.2f);
        EXPECT_LT(number->opacity(), 40);
        // Growth is over at 1.5 units (0.5 of waiting and 1 of growing), so 1.6 lies just inside
        // the hold.
        step(static_cast<int>(added + 1.6f * framesPerUnit - frame()));
        EXPECT_EQ(number->position(), shown.target);
        EXPECT_FLOAT_EQ(number->scale(), shown.grown);
        EXPECT_EQ(number->opacity(), 255);
        // It holds for one and a half units, then shrinks and fades away over half a unit and goes. (The
        // first number is still holding when the second comes, so the last one is followed to its end.)
        if (shown.name != "战斗UI-MISS.png") continue;
        // The hold runs from 1.5 to 3 units: 2.9 is still inside it, 3.3 falls into the shrinking,
        // and 3.6 is past the end at 3.5.
        step(static_cast<int>(added + 2.9f * framesPerUnit - frame()));
        EXPECT_FLOAT_EQ(number->scale(), shown.grown);
        EXPECT_EQ(number->opacity(), 255);
        step(static_cast<int>(added + 3.3f * framesPerUnit - frame()));
        EXPECT_LT(number->scale(), 0.7f * shown.grown);
        EXPECT_LT(number->opacity(), 200);
        step(static_cast<int>(added + 3.6f * framesPerUnit - frame()));
        EXPECT_EQ(numberOf(shown.name), nullptr);
    }
}

// Health is absolute: the bar shows what the script says, beyond the maximum too; of no maximum nothing is
// left.
TEST_F(ScriptReplay, BarsShowTheHealthThatTheScriptGives) {
    // The blow gives a maximum of 0, which must yield an empty bar and not a division by zero. The
    // added enemy has 250 of 100, which must stay 250 percent and not be cut to 100.
    replay(wave(
        R"({"attack_src_pos": HERO, "attack_target": [{"pos": 1, "val": 7, "surplus_hp": 5, "hp": 0}]},
                   {"type": 2, "state": true})",
        "",
        fmt::format(R"(, {{"pos": 3, "blood": 100, "surplus_blood": 250, "filesign": "{}", "five_e": "火"}})",
                    gameData.heroList[0]->filesign)));
    expect(Target("-7").exactly());
    EXPECT_EQ(cardsAt(3).at(0)->getNowPercent(), 250);
    EXPECT_EQ(cardsAt(1).at(0)->getNowPercent(), 0);
}

TEST_F(ScriptReplay, EmptyPlacesGlowAndABlowAtOneShowsWhereItWasAimed) {
    // The enemy at position 9 has no health, yet the blow is aimed there. Its entry is the third
    // in the list, so a mix-up of index and position would put the number elsewhere.
    replay(wave(R"({"attack_src_pos": HERO, "attack_target": [{"pos": 9, "val": 77, "hp": 1}]},
                   {"type": 2, "state": true})",
                R"("troops_up": true,)", R"(, {"pos": 9, "blood": 0})"));
    expect("阵法效果提升");
    wait(0.4);
    snap("battle-formation-glow");
    std::vector<Point> places;
    for (const int position : {0, 2, 4, 6, 8, 10}) places.push_back(CardSprite::homePointOf(position));
    // Without an empty place in the team, the check below could not tell whether empty places glow
    // as well.
    ASSERT_TRUE(std::ranges::any_of(gameData.playerData.fightFormList,
                                    [](const auto& place) { return place->id <= 0; }));
    // One glow is due at each even position. The matcher also refuses extra ones, so a glow at an
    // odd position fails too.
    EXPECT_THAT(particlesOf("formation_effect_000.plist"), testing::UnorderedElementsAreArray(places));

    // The placeholder of an enemy's place stands for that place, not for its entry's index in the list.
    const auto number = expect(Target("-77").exactly());
    EXPECT_NEAR(number.middle.x, 320, 1);
    EXPECT_NEAR(number.middle.y, 813, 1);
}

// The pictures of a wave's entry stay on the layer once they have played; the discs fade at the end of their
// own wave, and only then.
TEST_F(ScriptReplay, AWavesPicturesStayUnseenAndAnEarlierDiscDoesNotFadeAgain) {
    // The formation in use may be missing from the list. The first one then takes its place, since
    // the lookup below goes through the result without a null check.
    if (!findById(gameData.troopsList, gameData.playerData.usedTroopsId)) {
        gameData.playerData.usedTroopsId = gameData.troopsList.at(0)->id;
    }
    const std::string disc = findById(gameData.troopsList, gameData.playerData.usedTroopsId)->filesign;
    // The picture's name alone does not tell the two sides apart, so the enemy's disc is picked
    // out by the point where it stands.
    const auto enemyDiscs = [&] {
        std::vector<Ref<Sprite>> found;
        for (const auto& picture : picturesOnBattle(fmt::format("formation_{}", disc))) {
            if (picture->position() == Point(320, 860)) found.push_back(picture);
        }
        return found;
    };
    const auto allUnseen = [](const std::vector<Ref<Sprite>>& pictures) {
        return std::ranges::all_of(pictures, [](const auto& picture) { return unseen(*picture); });
    };
    // This answers the request for the second wave, so it must be in place before the forward
    // button is pressed. It carries no formation sign and ends the stage.
    server().replaceAnswer(kWave,
                           R"({"state": true, "dup_end": true, "fight_ani": [{"type": 2, "state": true}]})");
    // There is no `dup_end` here, so the battle goes on to a second wave instead of to its result.
    replay(fmt::format(R"({{"troops_up": true, "fight_player_troops_filesign": "{}",
                            "fight_ani": [{{"type": 2, "state": true}}]}})",
                       disc));
    expect("阵法效果提升");
    expect("回合1.png");
    // The node itself is kept, so that the later checks follow this very disc and not another of
    // the same name.
    ASSERT_EQ(enemyDiscs().size(), 1);
    const auto first = enemyDiscs()[0];
    press(kForward);
    expect("回合2.png");

    // The count is still one because the first wave's disc stays on the layer and the second wave
    // adds none.
    EXPECT_EQ(enemyDiscs().size(), 1) << "the second wave has no enemy formation";
    EXPECT_TRUE(unseen(*first));
    // The dark strip counts two because each wave adds its own. Only the first of each name is
    // checked, since the second wave's strip may still be in sight.
    for (const auto& [name, count] : {std::pair{"回合黑底", 2U}, {"回合1", 1U}, {"阵法效果提升", 1U}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(picturesOnBattle(name).size(), count);
        EXPECT_TRUE(allUnseen({picturesOnBattle(name)[0]}));
    }
    // The second wave ends, and its own disc fades.
    int brightest = 0;
    // Four seconds are sampled frame by frame and the highest opacity is kept. A look at the end
    // alone would miss a disc that lit up briefly and faded again.
    for (int step = 0; step < 4 * 60; ++step) {
        wait(1.0 / 60);
        brightest = std::max(brightest, first->opacity());
    }
    EXPECT_TRUE(shows("战斗胜利1"));
    EXPECT_EQ(brightest, 0);
}

TEST_F(ScriptReplay, AGroundSignOfTwoCharactersOrFewerDrawsOneOfTheGrounds) {
    // A sign of three characters names its ground exactly. "山水" is two characters but six bytes in
    // UTF-8, so a length taken in bytes would treat it as a full sign.
    const std::pair<const char*, const char*> cases[] = {
        {"006", "scene_006.jpg"}, {"山水", "scene_0"}, {"49", "scene_0"}, {"", "scene_0"}};
    for (const auto& [sign, ground] : cases) {
        SCOPED_TRACE(sign);
        gameData.battleSceneFilesign = sign;
        replay(wave(""));
        EXPECT_TRUE(shows(ground));
    }
}

// Each place of the team falls into one of three cases by its id: empty, ally or hero. Only a
// hero's line carries the identity of a card.
TEST_F(ScriptReplay, TheBoardLogsEachCardItBuilds) {
    replay(wave(""));
    for (const auto& form : gameData.playerData.fightFormList) {
        SCOPED_TRACE(form->pos);
        if (form->id == FORM_ID_EMPTY) {
            EXPECT_TRUE(logged(fmt::format("空, {}", form->pos)));
        } else if (form->id == FORM_ID_ALLY) {
            EXPECT_TRUE(logged("助战: 无"));
        } else {
            const auto card = cardsAt(form->pos).at(0);
            // The log shows the low 32 bits of the card's address as eight hex digits, so the
            // pointer is cut down in the same way before it is compared.
            const auto id = static_cast<std::uint32_t>(std::bit_cast<std::uintptr_t>(card.get()));
            EXPECT_TRUE(logged(fmt::format("队员, {}, {}, {:08x}", form->hero_name, form->pos, id)));
        }
    }
}

TEST_F(ScriptReplay, ASpeedChangeBringsTheNextBlowForward) {
    // Both values are set before the battle is built. The press further down then takes the unit
    // from 0.3 s to 0.2 s.
    gameData.playerData.rmb = 1;
    GLUserData::save(SLOT_BATTLE_SPEED, "1");
    replay(wave(R"(
        {"attack_src_pos": HERO, "attack_target": [{"pos": 1, "val": 11, "surplus_hp": 2, "hp": 3}]},
        {"attack_src_pos": HERO, "attack_target": [{"pos": 1, "val": 22, "surplus_hp": 1, "hp": 3}]},
        {"type": 2, "state": true})"));
    expect(Target("-11").exactly());
    const std::int64_t first = frame();
    press(Target("加速").within({540, 880, 100, 80}));
    ASSERT_EQ(BattleScene::getDur1(), 0.2f);
    // The next blow comes 2.2 new units after the first, where the old period would have taken 0.66 s; each
    // number shows half a unit after its blow.
    expect(Target("-22").exactly());
    // The blows lie 2.2 × 0.2 = 0.44 s apart. The second number shows 0.1 s after its blow, the
    // first showed 0.15 s after its own at the old speed, so 0.39 s is due between them. At the
    // old speed it would be 0.66 s, far outside the tolerance.
    EXPECT_NEAR(static_cast<double>(frame() - first) / 60, 0.44 + 0.1 - 0.15, 0.05);
}

TEST_F(ScriptReplay, ABrokenScriptStillReachesItsResult) {
    const int stars = starsOfStage();
    // The stars must be above zero at the start, or a result that wrongly reset them to zero would
    // go unnoticed.
    ASSERT_GT(stars, 0);
    // The team's own data is spoilt as well, with positions that do not exist. This must come
    // before replay(), which updates the fight form from it.
    gameData.heroList[0]->inteam = 1;
    gameData.heroList[0]->pos = 99;
    gameData.playerData.friend_pos = -2;
    // Among the entries are an unknown type, a string in place of an object, sources and targets
    // without a card, and the smallest int, whose negation does not fit in an int. The last target
    // is a sound one, so its "-3" proves that the playback got through the rest.
    replay(wave(R"(
        {"type": 9}, "nonsense",
        {"attack_src_pos": 11, "attack_target": [{"pos": 1, "val": 1}]},
        {"attack_src_pos": -5, "attack_stype": 2},
        {"attack_src_pos": 1, "attack_stype": 2, "attack_effect": {"adv": -2147483648}},
        {"attack_src_pos": 1, "attack_target": [{"pos": 9}, {"pos": 12}, {"pos": 1, "val": 3, "drop": []}]})"),
           R"({"state": true, "is_pass": true, "pass_dup_star": 2000000000})");
    expect(Target("-3").exactly());
    // Without its end entry the script does not say that the wave was won, whatever the result says.
    expect("战斗失败1");
    // The result claims two thousand million stars for a pass, but the battle counts as lost, so
    // the stage keeps what it had.
    EXPECT_EQ(starsOfStage(), stars);
}

TEST_F(ScriptReplay, TheBoardStoresAndLaysOutEveryKindOfReward) {
    const HeroData& model = *gameData.heroList[0];
    // The looks are borrowed from a hero and a piece of equipment the player already has, so that
    // the rewards name pictures in use. Only the ids are new.
    const std::string look = fmt::format(R"("filesign": "{}", "five_e": "{}")", model.filesign, model.five_e);
    const std::string sword = fmt::format(R"("level": 1, "filesign": "{}")", gameData.equipList[0]->filesign);
    // Four heroes, a chip and a sword make six rewards, more than one row holds, so the sword has
    // to land in the second.
    replay(wave(R"({"type": 2, "state": false})", R"("run_away": true,)"),
           fmt::format(R"({{"state": true, "dup_star": 1, "gold": 4321, "exp": 765, "reward": {{
               "hero_data": [{{"id": 9001, {0}}}, {{"id": 9002, {0}}}, {{"id": 9003, {0}}}, {{"id": 9004, {0}}}],
               "hero_chip": [{{"id": 9005, "chip_id": 9005, {0}}}], "hero_equip": [{{"id": 9006, {1}}}]}}}})",
                       look, sword));
    expect("BOSS逃跑1");
    wait(2);
    EXPECT_TRUE(shows("4321") && shows("765") && shows("获得战利品"));
    EXPECT_FALSE(shows("小提示"));
    EXPECT_TRUE(shows(Target(gameData.equipList[0]->filesign).within({80, 210, 10, 10})))
        << "in the second row";
    // The rewards must be in the player's lists too, not just drawn on the board. One of each kind
    // is looked up by its new id.
    EXPECT_TRUE(findById(gameData.heroList, 9004) && findById(gameData.chipList, 9005) &&
                findById(gameData.equipList, 9006));
    EXPECT_EQ(starsOfStage(), 1);
}

TEST_F(ScriptReplay, TheBoardRisesHiddenFromBelowTheScreenWhileItsStarsWaitOutOfSight) {
    replay(wave(R"({"type": 2, "state": true})"), R"({"state": true, "pass_dup_star": 2})");
    // The board is caught as soon as it is on the layer, while still hidden, because
    // picturesOnBattle() also finds what is not visible.
    waitUntil([&] { return !picturesOnBattle("战斗结算-底").empty(); });
    const auto board = picturesOnBattle("战斗结算-底").at(0);
    const auto stars = picturesOnBattle("结算-星星.png");
    ASSERT_EQ(stars.size(), 2);
    // The stars count as visible all along. What keeps them out of sight is their place far off
    // the screen.
    for (const auto& star : stars) {
        EXPECT_TRUE(star->visible());
        EXPECT_EQ(star->position(), Point(-2000, -2000));
    }

    // The board rises, hidden, for one time unit, and shows once it stands in the middle of the screen.
    float lastY = -481;
    // The height must grow with every frame, so a pause on the way fails. The start value lies
    // just under the board's first height, so that the first comparison holds too.
    while (!board->visible()) {
        EXPECT_GT(board->position().y, lastY);
        EXPECT_FLOAT_EQ(board->scale(), 0.1f);
        lastY = board->position().y;
        step();
    }
    // The last hidden frame must still be below the middle. A board that arrived and stayed hidden
    // for a frame would have 480 here.
    EXPECT_LT(lastY, 480) << "the first shown frame is the first at the middle";
    EXPECT_EQ(board->position(), kScreenCentre);
    for (const auto& star : stars) EXPECT_EQ(star->position(), Point(-2000, -2000)) << "until its turn";
}

TEST_F(ScriptReplay, TheArenaNamesNoStageAndShowsItsPoints) {
    const int stars = starsOfStage();
    // The change is the new value less the old: 1210 − 1200 gives +10 and 1190 − 1200 gives −10.
    // No change is written as a bare 0, without a sign.
    const std::pair<int, const char*> cases[] = {{1210, "1210(+10)"}, {1190, "1190(-10)"}, {1200, "1200(0)"}};
    for (const auto& [points, shown] : cases) {
        replay(
            wave(R"({"type": 2, "state": true})"),
            fmt::format(
                R"({{"state": true, "dup_star": 0, "player_data": {{"before_val": 1200, "after_val": {}}}}})",
                points),
            BATTLE_KIND_ARENA);
        expect(shown);
    }
    // replay() passes a real area and stage in every kind of battle, so the zeros show that the
    // arena's result request leaves them out.
    EXPECT_EQ(lastRequest(kResult)["dup_main_id"], 0);
    EXPECT_EQ(lastRequest(kResult)["dup_id"], 0);
    // The answers carry `dup_star` 0, which must not overwrite the stars of the stage that was
    // passed in.
    EXPECT_EQ(starsOfStage(), stars);
}

TEST_F(ScriptReplay, ThePlainDefeatBoardLeavesByItself) {
    replay(wave(""));
    const auto battle = expectView<BattleScene>(VIEW_BATTLE);
    // From here the scene's methods are called directly, not through a script. The dialog is
    // closed before the board is asked for.
    battle->MsgDialog("敌军来袭");
    expect("敌军来袭");
    press(Target("确定").exactly());
    EXPECT_EQ(battle->AddEnemy("水", 4, true)->position(), Point(320, 813));

    battle->ShowCountViewLose();
    expect("战斗结算框");
    // Nothing is pressed: the battle has to leave the view by itself within the time given here.
    waitUntil([&] { return !view(VIEW_BATTLE); }, 1.3);
}

}  // namespace
}  // namespace vaskor
