// The dodge game: the player has two seconds to tap a button before an arrow flies at the walking hero.
#include "CardSprite.h"
#include "DataRobot.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "SearchView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kButtonStart{1320, 630};
// The button slides in along a level line from 1000 units further right.
constexpr Point kButtonAt{320, 630};
constexpr int kButtonZ = 10;
constexpr float kDodgeSeconds = 2;

constexpr Point kArrowStart{1380, 540};
constexpr Point kArrowMissesAt{-200, 540};
constexpr Point kArrowHitsAt{334, 540};
constexpr int kArrowZ = 6;
// The hitting arrow arrives after 0.7 seconds, so the hero starts to react just before it.
constexpr float kHeroReactsAfter = 0.6f;
constexpr float kDuckedScale = 0.55f;

// What a gate's result request names as its stage and its event.
constexpr int kNone = -1;

void shootArrow(Node& screen, Point to, float seconds) {
    const auto arrow = screen.add(picture("小游戏_箭.png"), kArrowStart, kArrowZ);
    arrow->setRotation(-90);
    arrow->run(act::sequence({act::moveTo(seconds, to), act::fadeOut(0.3f), act::remove()}));
}

}  // namespace

// The two seconds count from the offer, not from the button's arrival. Half a second of delay and
// 0.3 of sliding leave 1.2 seconds with the button in place.
void SearchView::offerDodge() {
    const auto face = picture("小游戏_点击闪避1.png");
    face->run(blinking(0.6f, 0.2f));
    const auto button = add(GLSprite::create(face, {this, &SearchView::GameHideAtt}), kButtonStart, kButtonZ);
    button->run(act::sequence({act::delay(0.5f), act::moveTo(0.3f, kButtonAt)}));
    // The timeout runs on the button itself. A tap removes the button and the timeout with it, so
    // the round is settled once, either here or in GameHideAtt.
    button->run(act::sequence(
        {act::delay(kDodgeSeconds), act::call([this] { GameAttBegin(false); }), act::remove()}));
}

void SearchView::GameHideAtt(Node& button) {
    button.removeFromParent();
    GameAttBegin(true);
}

void SearchView::GameAttBegin(bool dodgeTapped) {
    // Automatic exploration counts as a dodge even when the time runs out without a tap.
    const bool dodged = dodgeTapped || autoExplore;
    if (dodged) {
        shootArrow(*this, kArrowMissesAt, 1.1f);
        // Ducking is a quick shrink to 0.55 and back to the card's normal scale, which must be the
        // last step or the hero would stay small.
        heroCard->run(act::sequence({act::delay(kHeroReactsAfter), act::scaleTo(0.3f, kDuckedScale),
                                     act::scaleTo(0.3f, kCardScale)}));
        GameKit::playArrowMissSound();
    } else {
        shootArrow(*this, kArrowHitsAt, 0.7f);
        heroCard->run(act::sequence({act::delay(kHeroReactsAfter), shake(heroCard->position())}));
        after(0.5f, GameKit::playArrowSound);
    }
    // The result is sent while the arrow is still in flight, so the answer may come before the
    // animation ends.
    DataRobot::shareDataRobot().QTEResult(gateMode ? kNone : event()["dup_id"].integer(),
                                          gateMode ? kNone : event()["event_id"].integer(), dodged,
                                          {this, &SearchView::qte_game1_finish});
}

void SearchView::qte_game1_finish(const Answer& answer) {
    // Stored before CheckisUpgrade is called, so that the coins are already there when the step is
    // wrapped up.
    qteCoin = answer["coin"].integer();
    CheckisUpgrade();
    // Newer than the step's own player data, so it comes last.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
}

void SearchView::GameGetAtt() {
    heroCard->SearchgetAtt();
}

}  // namespace vaskor
