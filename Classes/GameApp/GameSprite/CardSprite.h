// The large hero card: a still picture on most screens, and in battle a piece with a blood bar, buff icons
// and motions. It takes no touches. No `create` gives null; a missing picture is left out of the card.
//
// A card loses its face when it leaves the scene, and from then on its operations do nothing.
#pragma once

#include <vector>

#include "CardFace.h"
#include "Common.h"

namespace vaskor {

/// How a card stands on the battle board.
struct CardRole {
    /// 0 to 11; even positions are the player's. A card of any other position stays out of sight.
    int position = 0;
    int maxBlood = 0;
    /// Of the player's side. An enemy is invisible until `FadeInCard`.
    bool isHero = false;
    bool big = false;
    bool dead = false;
};

class CardSprite : public Sprite {
public:
    /// A display card; `at` is also its formation point.
    static Ref<CardSprite> create(const CardFace& face, Point at);
    static Ref<CardSprite> create(const HeroData& hero, Point at);
    /// A battle card, placed and scaled for its board position.
    static Ref<CardSprite> create(const CardFace& face, const CardRole& role);
    /// Placeholders of 1 x 1 without a face, for a board position or a formation point. Neither is moved
    /// there.
    static Ref<CardSprite> create(int position);
    static Ref<CardSprite> create(Point formPoint);

    /// Where a board position lies; far off the screen for one outside 0 to 11.
    static Point homePointOf(int position);
    /// The battle's time unit in seconds. A motion reads it when it starts.
    static float getDur1();

    int getHeroid() const { return heroId_; }
    void setHeroid(int id) { heroId_ = id; }
    int getIndex() const { return role_.position; }
    void SetIndex(int position) { role_.position = position; }
    /// Whether the player is dragging the card.
    bool getMoving() const { return moving_; }
    void SetMoving(bool moving) { moving_ = moving; }
    Point GetFormpoint() const { return formPoint_; }
    void SetFormpoint(Point point) { formPoint_ = point; }
    Point GetHomePoint() const { return homePointOf(role_.position); }
    float getHeroScale() const { return role_.big ? 1.0f : 0.75f; }
    int getNowPercent() const { return percent_; }
    int getMaxblood() const { return role_.maxBlood; }
    bool getisHero() const { return role_.isHero; }
    bool isBig() const { return role_.big; }
    bool isDead() const { return role_.dead; }
    bool isEmpty() const { return empty_; }

    // The face

    void HideStar();
    /// Pops the stars in one by one.
    void ShowStar();
    void SetbloodPercent(float percent);
    /// The bar moves one time unit later, when the blow lands.
    void CutBlood(float fromPercent, float toPercent);
    void FadeInBlood();
    void FadeOutBlood();
    /// Shows the blinking icon of a buff: 0 attack, 1 defence, 2 critical rate, 3 recovery, 4 speed.
    void SetAddition(int kind);
    void RemoveAllAddition();

    // Motions (CardMotions.cpp). Each starts at once, beside any that is running.

    void HeroWalk();
    /// Ends all motions and returns the card to its place.
    void MoveDone();
    void NormalAtt();
    void SkillAtt();
    void SkillRunAtt(Point target);
    /// Vanishes, rises and reappears.
    void SkillHideAtt();
    /// The pulse of a heal or a buff.
    void NormalRec();
    /// The recoil of a hit.
    void CardgetAtt();
    /// Steps aside unless there was damage.
    void AttMiss(int damage);
    void FadeOutCard();
    void FadeInCard();
    /// Fades out, leaves a grave on the player's side, and marks the hero dead in the battle array.
    void Dead();
    /// Brings a dead hero back under the revive mark; `hidden` keeps the mark away until the card is back.
    void ShowDead(bool hidden);
    void ShowDeadLabel(bool delayed);

    /// The hop and the recoil of the exploration screen, both around the formation point.
    void Jump();
    void SearchgetAtt();

    void onExit() override;

private:
    using Parts = std::vector<Ref<Node>>;

    /// Where parts wait that are not to be seen.
    static constexpr Point kOffstage{-1000, -1000};
    static constexpr Point kBloodAt{103, 10};

    /// Absent parts are skipped.
    static void runOn(const Parts& parts, const Action& action);

    void addFace(const CardFace& face);
    void addBloodBar();
    void concealEnemy();
    void addGrave();
    void stopBadgeBlinking();
    /// FadeInCard in the time unit `u`.
    void fadeInCard(float u);

    bool hasFace() const { return !empty_ && !gone_; }
    /// The badge, the name and the stars.
    Parts markings() const;
    /// Runs the steps in turn on the card itself.
    void play(std::vector<Action> steps);

    CardRole role_;
    int heroId_ = 0;
    int percent_ = 0;
    Point formPoint_;
    bool moving_ = false;
    bool empty_ = false;
    bool gone_ = false;

    Ref<Node> picture_;
    Ref<Node> badge_;
    Ref<Node> name_;
    Ref<Node> starRow_;
    Ref<Node> barFrame_;
    Ref<Node> bloodBar_;
    /// Holds the buff icons, each tagged with its kind.
    Ref<Node> additions_;
};

}  // namespace vaskor
