// The loot that leaves a struck card, and the counters of the battle's top bar that it raises.
#include <climits>

#include "BattleTopBar.h"
#include "FightScript.h"
#include "GameData.h"
#include "SceneTest.h"

namespace vaskor {
namespace {

constexpr float kUnit = 0.3f;
constexpr Point kCardAt{320, 300};
constexpr Point kOffTheScreen{1000, 1000};

class Drops : public SceneTest {
protected:
    Drops() {
        gameData.battleTimeUnit = kUnit;
        loadPack("fight");
        layer = scene().add(make<Node>());
        bar = std::make_unique<BattleTopBar>(*layer);
    }

    /// The picture of the drop, or null when nothing was shown.
    Ref<Node> drop(FightDrop loot) {
        const auto before = layer->children();
        bar->dropbouns(loot, kCardAt);
        for (const auto& child : layer->children()) {
            if (std::ranges::find(before, child) == before.end()) return child;
        }
        return nullptr;
    }

    static Target counter(std::string text) {
        return Target(std::move(text)).exactly().within({0, 910, 300, 50});
    }

    Ref<Node> layer;
    std::unique_ptr<BattleTopBar> bar;
};

// At 0.3 s a unit: 3 units off the screen, 0.02 s to jump to the card, a unit on it, half a unit of flight.
TEST_F(Drops, ABagWaitsOffTheScreenJumpsToTheCardAndFliesToTheCoins) {
    const auto bag = drop({.type = 0, .gold = 35});
    struct Moment {
        int frame;
        bool visible;
        Point at;
        float scale;
    };
    const Moment moments[] = {{53, true, kOffTheScreen, 1},
                              {55, false, kCardAt, 0.5f},
                              {56, true, kCardAt, 0.5f},
                              {73, true, kCardAt, 0.5f}};
    int frame = 0;
    for (const Moment& moment : moments) {
        step(moment.frame - frame);
        frame = moment.frame;
        SCOPED_TRACE(frame);
        EXPECT_EQ(bag->visible(), moment.visible);
        if (moment.visible) EXPECT_EQ(bag->position(), moment.at);
        EXPECT_FLOAT_EQ(bag->scale(), moment.scale);
    }
    step(82 - frame);
    EXPECT_LT((bag->position() - Point{140, 928}).length(), 20);
    step(1);
    EXPECT_EQ(bag->parent(), nullptr);
}

TEST_F(Drops, CountersRiseAtOnceAndOnlyCoinsAndHeroesSound) {
    drop({.type = 0, .gold = 120});
    drop({.type = 0, .gold = 35});
    EXPECT_TRUE(shows(counter("155")));

    drop({.type = 2});
    EXPECT_TRUE(shows(counter("1")));
    EXPECT_EQ(drop({.type = 7, .gold = 9}), nullptr);
    EXPECT_EQ(drop({.type = -1}), nullptr);
    wait(2 * kUnit);
    EXPECT_FALSE(played("getitem"));
    drop({.type = 1});
    wait(2 * kUnit);
    EXPECT_TRUE(played("getitem") && played("getmoney"));
    EXPECT_TRUE(shows(counter("2")) && shows(counter("155")));

    // Huge values of a spoilt script still add up.
    drop({.type = 0, .gold = INT_MAX});
    drop({.type = 0, .gold = INT_MAX});
    EXPECT_TRUE(shows(counter(std::to_string(155 + 2LL * INT_MAX))));
}

}  // namespace
}  // namespace vaskor
