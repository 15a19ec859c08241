/*
 * Turns the result of a finished battle into changes of `gameData` and into a board built on the
 * battle's layer. Storing and showing read the same JSON but stay separate: storing adds
 * possessions, so it may run only once per result, while showing changes nothing in the store. The
 * board is assembled in a single call. Its parts are its children and come in one after another
 * through the delays in their own motions.
 */
#include "BattleResult.h"

#include <algorithm>
#include <cstdint>

#include "BattleScene.h"
#include "EquipSprite.h"
#include "GameData.h"
#include "IconSprite.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace act;

constexpr Color kGold{255, 216, 0};
constexpr Color kShadow{108, 45, 30};

constexpr int kBoardZ = 5;
/// Both boards rise from below the screen to its middle.
constexpr Point kBoardFrom{320, -480};
/// The first steps of the motions below only set a picture up, so they take next to no time (seconds).
constexpr float kMoment = 0.001f;
constexpr Placement kStarRowPlace{.at = Point{320, 594}, .z = 10, .anchor = kCentred};
constexpr int kStarPlaces = 3;
/// Any further star would land beyond the edge of the screen.
constexpr int kMostStars = 10;
/// Where a star waits, out of sight, until it falls onto its place.
constexpr Point kStarWaitsAt{-2000, -2000};
constexpr Point kStarFallsFrom{320, 480};
constexpr float kStarStartScale = 20;

/// How a part comes in from the right, in the board's coordinates.
struct Slide {
    Point from;
    Point to;
    // Seconds from the moment the part is added to the board, not from the end of the part before
    // it.
    float wait;
    int z = 0;
};

// Each wait is the one before plus `kMoveSeconds`, so a part sets off as its predecessor arrives:
// the title moves from 0.8 to 1.0, the earnings from 1.0 to 1.2, and the rewards follow.
constexpr Slide kTitleSlide{{1500, 460}, {100, 460}, 0.8f};
constexpr Slide kEarningsSlide{{2250, 420}, {200, 420}, 1};
constexpr Slide kRewardsSlide{{2485, 320}, {85, 260}, 1.2f, 6};
constexpr float kMoveSeconds = 0.2f;

constexpr Point kCoinsAt{235, 35};
constexpr Point kExperienceAt{235, -5};
constexpr Point kArenaPointsAt{185, 0};
constexpr Point kRewardCaptionAt{220, 5};
constexpr int kRewardCaptionZ = 7;
constexpr int kIconsPerRow = 5;
constexpr int kIconPitch = 115;
constexpr int kFirstIconRowY = -90;

constexpr Point kPlainTitleAt{65, 500};
constexpr Point kPlainScoreAt{365, 400};

Ref<Node> goldText(const std::string& text) {
    return GLLabelShadow::create(kGold, kShadow, text, 30);
}

void slideIn(Node& board, const Ref<Node>& part, const Slide& slide) {
    board.add(part, slide.from, slide.z)->run(sequence({delay(slide.wait), moveTo(kMoveSeconds, slide.to)}));
}

// The row's width ends as the offset of the last place. With pictures 100 wide the places stand at
// 0, 100 and 200 in a row of 200, so the middle one is at the row's centre.
Ref<Node> starSpritesBg() {
    auto row = make<Node>();
    for (int i = 0; i < kStarPlaces; ++i) {
        const auto place = picture("结算-星星底.png");
        const float x = place->width() * static_cast<float>(i);
        row->add(place, {x, 0});
        row->setSize({x, place->height()});
    }
    return row;
}

// The row is three stars wide however many are won, so further stars run on to the right without
// shifting the first three. A count of zero or less gives an empty row.
Ref<Node> starSprites(int count) {
    auto row = make<Node>();
    for (int i = 0; i < std::min(count, kMostStars); ++i) {
        const auto star = row->add(picture("结算-星星.png"), {.at = kStarWaitsAt, .anchor = kMiddleLeft});
        row->setSize({kStarPlaces * star->width(), star->height()});
        const auto place = static_cast<float>(i);
        // Star 0 starts after 1.2 seconds, star 1 after 1.4 and star 2 after 1.6, each about when
        // the one before lands. A star turns transparent before it is enlarged and moved to its
        // starting point, so that neither step is seen.
        star->run(sequence({delay(1.2f + kMoveSeconds * place), fadeOut(kMoment),
                            scaleTo(kMoment, kStarStartScale), moveTo(kMoment, kStarFallsFrom),
                            spawn({moveTo(kMoveSeconds, {star->width() * place, 0}), fadeIn(kMoveSeconds),
                                   scaleTo(kMoveSeconds, 1)})}));
    }
    return row;
}

Ref<Node> earnings(JsonView result) {
    auto panel = picture("战斗结算-获得金币经验.png");
    panel->add(goldText(std::to_string(result["gold"].integer())), kCoinsAt);
    panel->add(goldText(std::to_string(result["exp"].integer())), kExperienceAt);
    return panel;
}

// A loss brings its own minus sign, so only a gain has a sign added: 100 to 120 reads "120(+20)",
// 100 to 80 reads "80(-20)".
Ref<Node> arenaPoints(JsonView player) {
    const std::int64_t points = player["after_val"].integer();
    const std::int64_t change = points - player["before_val"].integer();
    auto panel = make<Node>();
    panel->add(label("擂台积分：", 32, kGold));
    panel->add(label(fmt::format("{}({}{})", points, change > 0 ? "+" : "", change), 32, kGold),
               kArenaPointsAt);
    return panel;
}

/// Null when nothing was won.
Ref<Node> rewardStrip(JsonView reward) {
    auto strip = make<Node>();
    int count = 0;
    const auto append = [&](const Ref<Node>& icon) {
        // All kinds of winnings share one running count. The seventh icon finds it at 6, which is
        // column 1 and row 1: x is 115 and y is -90 - 115 = -205.
        strip->add(icon,
                   {count % kIconsPerRow * kIconPitch, kFirstIconRowY - count / kIconsPerRow * kIconPitch});
        ++count;
    };
    for (const JsonView hero : reward["hero_data"]) {
        append(IconSprite::create(hero["filesign"].text(), hero["five_e"].text()));
    }
    for (const JsonView chip : reward["hero_chip"]) {
        append(IconSprite::createChip(chip["filesign"].text(), chip["five_e"].text()));
    }
    for (const JsonView equipment : reward["hero_equip"]) {
        append(EquipSprite::create(equipment["filesign"].text(), equipment["level"].integer()));
    }
    // The caption is added only after this test, since on its own it would make an empty strip
    // look like winnings.
    if (count == 0) return nullptr;
    strip->add(picture("获得战利品.png"), kRewardCaptionAt, kRewardCaptionZ);
    return strip;
}

}  // namespace

void storeBattleResult(JsonView result, const BattleValues& battle) {
    if (result.has("task_data")) gameData.editTaskList(result["task_data"]);
    if (result.has("activity_data")) gameData.createActivity(result["activity_data"]);
    if (result["is_pass"].flag() && result["dup_type"].integer() == 0 && result.has("dup_data")) {
        gameData.updateDupList(result["dup_data"]);
    }
    // The stars go to the stage the battle was asked for with, and they do not depend on
    // `is_pass`.
    if (battle.battleKind == BATTLE_KIND_DUNGEON && result.has("dup_star")) {
        gameData.updateDupStar(battle.dupMainId, battle.dupId, result["dup_star"].integer());
    }
    const JsonView reward = result["reward"];
    for (const JsonView hero : reward["hero_data"]) gameData.addHero(hero);
    for (const JsonView chip : reward["hero_chip"]) gameData.addChip(chip);
    for (const JsonView equipment : reward["hero_equip"]) gameData.addEquipitem(equipment);
}

void showResultBoard(Node& layer, JsonView result, int battleKind) {
    const auto board = layer.add(picture("战斗结算-底.png"), kBoardFrom, kBoardZ);
    // The board travels hidden, shrunk and transparent. At the centre it is shown, grows to full
    // size and briefly swells to 1.2, which takes 0.3 seconds after the journey.
    board->run(sequence({hide(), scaleTo(kMoment, 0.1f), fadeOut(kMoment),
                         moveTo(BattleScene::getDur1(), kScreenCentre), show(),
                         spawn({fadeIn(0.2f), scaleTo(0.2f, 1)}), scaleTo(0.05f, 1.2f), scaleTo(0.05f, 1)}));

    board->add(starSpritesBg(), kStarRowPlace);
    // Both rows are centred on one point. With pictures 100 wide the middle star spans 100 to 200
    // of 300, so it is centred there too.
    board->add(starSprites(result["pass_dup_star"].integer()), kStarRowPlace);
    slideIn(*board, goldText(gameData.battleTitle), kTitleSlide);
    // The kind decides which fields are read: "player_data" for the arena, "gold" and "exp"
    // otherwise.
    slideIn(*board, battleKind == BATTLE_KIND_ARENA ? arenaPoints(result["player_data"]) : earnings(result),
            kEarningsSlide);
    if (const auto strip = rewardStrip(result["reward"])) slideIn(*board, strip, kRewardsSlide);
}

void showPlainDefeatBoard(Node& layer) {
    const auto board = layer.add(picture("战斗结算框.png"), kBoardFrom, kBoardZ);
    // Nothing is hidden here: the title and the score are already in place and ride up with the
    // board.
    board->run(moveTo(BattleScene::getDur1(), kScreenCentre));
    board->add(goldText(gameData.battleTitle), kPlainTitleAt);
    board->add(goldText("0"), kPlainScoreAt);
}

}  // namespace vaskor
