/*
 * Plays the reveal of a draw and puts the drawn cards into the bag. SetCard must come before the
 * screen enters; onEnter then schedules startac, whose disc calls showCards after about 3.8
 * seconds and ShowEnd three seconds later. The cards are stored once, by showCards or, if the
 * screen leaves earlier, by onExit, and shown_ tells whether that has happened. A further draw
 * from the buttons of ShowEnd comes to GetCardFin, which empties the screen and starts the show
 * again.
 */
#include "PullCardView.h"

#include <iterator>

#include "CardSprite.h"
#include "EffectClass.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "ShowHero.h"
#include "Widgets.h"
#include "cardDetailView.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

// Places for up to ten cards: four in the middle column and three on either side. ShowTenCard
// picks among them at random, so their order here does not matter.
constexpr Point ShowCarsPoint[] = {{320, 580}, {320, 380}, {320, 780}, {320, 180}, {120, 480},
                                   {120, 280}, {120, 680}, {520, 480}, {520, 280}, {520, 680}};
constexpr Point kDrawOneAt{115, 40};
constexpr Point kDrawTenAt{315, 40};
constexpr Point kCloseAt{515, 40};
constexpr Point kDrawCaptionAt{-63, -24};
constexpr Point kCloseCaptionAt{-35, -24};
constexpr int kDrawCaptionZ = 12;

constexpr Color kDim{0, 0, 0, 120};
constexpr Color kClear{0, 0, 0, 0};
constexpr int kCardZ = 2;
constexpr int kDetailZ = 10;

constexpr float kStartDelay = 0.1f;
// From the start of the show.
constexpr float kCardsTappableAfter = 6;
constexpr float kSecondsBetweenCards = 0.15f;

Action spin(float seconds, float turns) {
    return act::rotateBy(seconds, 360 * turns);
}

// Null when the bag does not hold the card.
Ref<HeroData> heroOfCard(int cardId, bool isFragment) {
    if (!isFragment) return findById(gameData.heroList, cardId);
    const auto stack = findById(gameData.chipList, cardId);
    return stack ? showHeroOf(*stack) : nullptr;
}

}  // namespace

struct PullCardView::DrawnCard {
    static bool holdsFragments(JsonView entry) { return entry["subtype"].text() == "chip"; }

    // Puts the hero or the fragments of an entry of "reward" into the bag.
    static DrawnCard store(JsonView entry) {
        if (holdsFragments(entry)) {
            const auto stack = gameData.addChip(entry);
            // The id is that of the stored record, because a later tap looks the card up in the
            // bag by it.
            return {stack->id, true, cardOf(*stack, entry)};
        }
        const auto hero = gameData.addHero(entry);
        return {hero->id, false, cardOf(*hero, entry)};
    }

    static Ref<CardSprite> cardOf(const HeroProfile& record, JsonView entry) {
        return CardSprite::create(CardFace{.picture = GameData::getCardFilename(record.filesign),
                                           .name = entry["short_name"].text(),
                                           .rarity = record.uncommon,
                                           .type = entry["type"].text(),
                                           .element = entry["five_e"].text(),
                                           .breaks = entry["break_level_times"].integer()},
                                  kScreenCentre);
    }

    // Heroes and fragments count their ids apart, so the id alone does not tell which is meant.
    int id;
    bool isFragment;
    Ref<CardSprite> card;
};

bool PullCardView::init() {
    Guide::cardRevealed(*this);
    setUpMenuEnabled(false);
    add(make<ColorLayer>(kBlack));
    return true;
}

void PullCardView::SetCard(const Answer& answer, DrawKind kind) {
    answer_ = answer;
    kind_ = kind;
    shown_ = false;
}

void PullCardView::storeUnseen(const Answer& answer) {
    for (const JsonView entry : answer["reward"]) {
        if (DrawnCard::holdsFragments(entry)) {
            gameData.addChip(entry);
        } else {
            gameData.addHero(entry);
        }
    }
}

void PullCardView::onEnter() {
    GlobalView::onEnter();
    after(kStartDelay, &PullCardView::startac);
}

void PullCardView::onExit() {
    // Replaced from outside while the disc still spins: the drawn cards are the player's all the same.
    if (!shown_) storeUnseen(answer_);
    shown_ = true;
    setUpMenuEnabled(true);
    buttons_.clear();
    GlobalView::onExit();
}

// The show

void PullCardView::startac() {
    // May still be true from an earlier show. Cards added while it is false stay deaf until
    // setButtonsTouch turns them on.
    buttonsOn_ = false;
    EffectClass::showCard(*this);
    addDisc();
    addCover();
    showHeroDetailBtn();
}

void PullCardView::showHeroDetailBtn() {
    // By the sixth second ten cards have settled: the first starts at about 3.8, the tenth waits
    // another 1.35 and takes 0.25 to reach its size, which ends near 5.4.
    after(kCardsTappableAfter, &PullCardView::openshowHeroDetailBtn);
}

void PullCardView::addDisc() {
    GLRes::loadRes("res.shop.rzp");
    add(picture("formation_002.png"), kScreenCentre, 2)
        ->run(act::sequence({
            // The spins take 0.8 + 0.8 + 0.6 + 0.4 + 0.2 + 0.2 = 3 seconds. With the rest of 0.8,
            // showCards runs at about 3.8 and ShowEnd at about 6.8. A changed duration here also
            // shifts the cards against addCover and kCardsTappableAfter.
            spin(0.8f, 1),
            spin(0.8f, 2),
            spin(0.6f, 2),
            spin(0.4f, 2),
            spin(0.2f, 5),
            act::spawn({spin(0.2f, 5), act::scaleTo(0.2f, 2)}),
            act::delay(0.8f),
            act::scaleTo(0.002f, 1),
            act::call(this, &PullCardView::showCards),
            act::delay(3),
            act::call(this, &PullCardView::ShowEnd),
        }));
}

// Hides the sparkle while the disc rests.
void PullCardView::addCover() {
    // Lies clear beneath the disc at first, is fully black from 3.3 to 3.8 seconds, and fades out
    // as the cards appear.
    add(make<ColorLayer>(kClear), {.z = 1})
        ->run(act::sequence({act::delay(3), act::fadeIn(0.3f), act::delay(0.5f), act::fadeOut(0.8f)}));
}

void PullCardView::showCards() {
    GameKit::playpullcardfan();
    add(make<ColorLayer>(kDim), {.z = kCardZ});
    std::vector<DrawnCard> drawn;
    // From here on the cards go into the bag, and onExit must not store them a second time.
    shown_ = true;
    for (const JsonView entry : answer_["reward"]) drawn.push_back(DrawnCard::store(entry));
    if (drawn.size() == 1) return ShowOneCard(drawn.front());
    ShowTenCard(drawn);
}

void PullCardView::ShowOneCard(const DrawnCard& drawn) {
    CardSprite& card = *drawn.card;
    card.HideStar();
    addCardButton(drawn, kScreenCentre);
    card.setScale(1.5f);
    card.ShowStar();
    card.run(cardAction(card));
}

void PullCardView::ShowTenCard(const std::vector<DrawnCard>& drawn) {
    std::vector<Point> freePlaces(std::begin(ShowCarsPoint), std::end(ShowCarsPoint));
    float wait = 0;
    for (const DrawnCard& next : drawn) {
        // The cards are in the bag already, so an eleventh would merely not be shown. The check
        // also keeps the upper bound of the random index from becoming -1.
        if (freePlaces.empty()) return;
        const auto place = freePlaces.begin() + randomInt(0, static_cast<int>(freePlaces.size()) - 1);
        addCardButton(next, *place);
        // A used place is taken out so that no two cards share one; after three cards, seven
        // places are left.
        freePlaces.erase(place);
        next.card->setScale(0.001f);
        next.card->run(
            act::sequence({act::delay(wait), act::scaleTo(0.15f, 1.1f), act::scaleTo(0.1f, 0.8f)}));
        wait += kSecondsBetweenCards;
    }
}

void PullCardView::addCardButton(const DrawnCard& drawn, Point at) {
    drawn.card->setPosition({0, 0});
    drawn.card->setHeroid(drawn.id);
    if (drawn.isFragment) drawn.card->add(picture("卡片碎片.png"), {.z = 2, .anchor = kLowerLeft});
    // The tag holds only the id, so the handler keeps the kind of card itself; showHeroDetail
    // needs both.
    const auto button =
        GLSprite::create(drawn.card, {this, [this, isFragment = drawn.isFragment](Node& tapped) {
                                          showHeroDetail(tapped.tag(), isFragment);
                                      }});
    button->setTag(drawn.id);
    addButton(button, at, kCardZ);
}

void PullCardView::ShowEnd() {
    const bool ingots = kind_ == DRAW_KIND_INGOTS;
    const auto drawOne = ingots ? &PullCardView::MoneyGetOneCard : &PullCardView::FanPointGetOneCard;
    const auto drawTen = ingots ? &PullCardView::MoneyGetTenCard : &PullCardView::FanPointGetTenCard;
    addButton(drawButton("再抽一次", kDrawCaptionAt, {this, drawOne}, kDrawCaptionZ), kDrawOneAt, 2);
    addButton(drawButton("再抽十次", kDrawCaptionAt, {this, drawTen}, kDrawCaptionZ), kDrawTenAt, 2);
    addButton(drawButton("关 闭", kCloseCaptionAt, {this, &PullCardView::ReturnToMain}), kCloseAt, 4);
}

void PullCardView::addButton(const Ref<GLSprite>& button, Point at, int z) {
    // Added first and switched second: a button that enters with its touch off would stay deaf.
    buttons_.push_back(add(button, at, z));
    button->setTouch(buttonsOn_);
}

void PullCardView::setButtonsTouch(bool on) {
    // Remembered for addButton, so that buttons added later start in the same state.
    buttonsOn_ = on;
    for (const auto& button : buttons_) button->setTouch(on);
}

// Handlers

void PullCardView::showHeroDetail(int cardId, bool isFragment) {
    const auto hero = heroOfCard(cardId, isFragment);
    if (!hero) return;
    closeBtn();
    const auto detail = add(cardDetailView::create(hero), {.z = kDetailZ});
    detail->closeEquipMemu();
    detail->closeMenu();
    detail->changeReturnBtn(*this);
}

void PullCardView::drawAgain(DrawKind kind, DrawCount count) {
    requestDraw(kind, count, {this, &PullCardView::GetCardFin});
}

void PullCardView::GetCardFin(const Answer& answer) {
    if (!running()) {
        // As on the draw screens, a refusal is dropped once the screen is no longer running, while
        // cards and cost are still taken in.
        if (!answer.ok()) return;
        storeUnseen(answer);
        return takeOverDrawCost(kind_, answer);
    }
    if (!answer.ok()) return showRefusal(answer);
    // The old buttons leave the screen with the other children below; if they stayed in this list,
    // setButtonsTouch would go on switching them.
    buttons_.clear();
    // Overwriting the former answer loses no cards: the draw buttons first appear in ShowEnd,
    // after showCards has stored them.
    SetCard(answer, kind_);
    removeAllChildren();
    add(make<ColorLayer>(kBlack));
    startac();
    takeOverDrawCost(kind_, answer);
}

void PullCardView::ReturnToMain() {
    closeBtn();
    GetOut();
    MainFrameScene::storelayer();
    setUpMenuEnabled(true);
    // Brings back the lower menu, which the draw screen hid before it put the reveal in its place.
    setbelowMenuVisible(true);
    if (Guide::active()) GameKit::playClickSound();
    Guide::revealClosed();
}

}  // namespace vaskor
