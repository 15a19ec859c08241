#include "BattleBoard.h"

#include <cmath>

#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace act;

constexpr int kHeroZ = 1;
constexpr int kEnemyZ = 2;
constexpr int kHeldZ = 3;
constexpr int kSlotFrameZ = 3;
constexpr float kSlotFrameScale = 0.85f;
constexpr float kSwapSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;

Records<HeroForm>& battleArray() {
    return gameData.playerData.fightFormList;
}

}  // namespace

BattleBoard::BattleBoard(Node& layer, Ref<FightingFriend> ally) : layer_(layer), ally_(std::move(ally)) {}

Ref<CardSprite> BattleBoard::getUseSprite(int position) const {
    return position >= 0 && position < kBoardPositions ? cards_[position] : nullptr;
}

BattleBoard::Cards BattleBoard::side(int firstPosition) const {
    Cards cards;
    for (int position = firstPosition; position < kBoardPositions; position += 2) {
        if (cards_[position]) cards.push_back(cards_[position]);
    }
    return cards;
}

void BattleBoard::clear(int position) {
    if (const auto card = std::exchange(cards_[position], nullptr)) card->removeFromParent();
}

void BattleBoard::SetForm() {
    for (const auto& form : battleArray()) {
        if (isHeroPosition(form->pos)) placeHero(*form);
    }
}

void BattleBoard::placeHero(const HeroForm& form) {
    clear(form.pos);
    cards_[form.pos] = layer_.add(buildHero(form), {.z = kHeroZ});
}

Ref<CardSprite> BattleBoard::buildHero(const HeroForm& form) const {
    const auto card = [&](const CardFace& face, int maxBlood) {
        return CardSprite::create(
            face, CardRole{.position = form.pos, .maxBlood = maxBlood, .isHero = true, .dead = form.isDead});
    };
    if (form.id == FORM_ID_EMPTY) {
        log("空, {}", form.pos);
        return CardSprite::create(form.pos);
    }
    if (form.id != FORM_ID_ALLY) {
        log("队员, {}, {}", form.hero_name, form.pos);
        const auto hero = findById(gameData.heroList, form.id);
        return hero ? card(CardFace::of(*hero), hero->hp)
                    : card({.picture = gameData.getCardFilename(form.id)}, 0);
    }
    if (!ally_) {
        log("助战: 无");
        return CardSprite::create(form.pos);
    }
    log("助战: {}, {}", ally_->hero_name, form.pos);
    return card(CardFace::of(*ally_), ally_->hero_hp);
}

void BattleBoard::ShowEnemy(const std::vector<FightEnemy>& enemies) {
    for (const auto& card : enemyCards()) clear(card->getIndex());
    for (const FightEnemy& enemy : enemies) {
        clear(enemy.position);
        auto& card = cards_[enemy.position];
        if (enemy.blood == 0) {
            card = CardSprite::create(enemy.position);
            continue;
        }
        const CardRole role{.position = enemy.position, .maxBlood = enemy.blood, .big = enemy.boss};
        card = layer_.add(CardSprite::create(enemy.face, role), {.z = kEnemyZ});
        card->SetbloodPercent(enemy.percent);
        card->FadeInCard();
    }
    for (const auto& card : heroCards()) card->FadeInBlood();
}

void BattleBoard::revive(int position) {
    for (const auto& form : battleArray()) {
        if (form->pos != position) continue;
        form->isDead = false;
        placeHero(*form);
    }
}

void BattleBoard::SetSqr(bool show) {
    const float u = CardSprite::getDur1();
    for (const auto& frame : std::exchange(slotFrames, {})) {
        frame->stopActions();
        frame->run(sequence({fadeOut(u / 3), remove()}));
    }
    if (!show) return;

    for (const auto& card : heroCards()) {
        if (card->isDead()) {
            card->ShowDead(true);
            card->ShowDeadLabel(true);
        }
        const auto frame = layer_.add(
            picture("战斗UI-卡片排阵框.png"),
            {.at = card->GetHomePoint(), .z = kSlotFrameZ, .scale = kSlotFrameScale, .visible = false});
        frame->run(sequence({delay(5 * u), act::show(), blinking(3 * u, u)}));
        slotFrames.push_back(frame);
    }
}

bool BattleBoard::pickUp(Point touch) {
    for (const auto& card : heroCards()) {
        if (!card->bounds().contains(touch)) continue;
        card->SetMoving(true);
        card->setZ(kHeldZ);
        const Point grip = card->GetHomePoint() - touch;
        grip_ = {std::trunc(grip.x), std::trunc(grip.y)};
        return true;
    }
    return false;
}

void BattleBoard::dragTo(Point touch) {
    for (const auto& card : heroCards()) {
        if (card->getMoving()) card->setPosition(touch + grip_);
    }
}

std::optional<int> BattleBoard::releaseDeadCard(Point touch) {
    for (const auto& card : heroCards()) {
        if (!card->getMoving() || !card->isDead() || !card->bounds().contains(touch)) continue;
        card->SetMoving(false);
        return card->getIndex();
    }
    return std::nullopt;
}

void BattleBoard::drop() {
    const Cards cards = heroCards();
    for (const auto& card : cards) {
        if (!card->getMoving()) continue;
        for (const auto& other : cards) {
            if (other != card && card->bounds().contains(other->GetHomePoint())) {
                return swap(card->getIndex(), other->getIndex());
            }
        }
    }
    cancelDrag();
}

void BattleBoard::cancelDrag() {
    for (const auto& card : heroCards()) {
        if (!card->getMoving()) continue;
        card->run(moveTo(kReturnSeconds, card->GetHomePoint()));
        card->SetMoving(false);
        card->setZ(kHeroZ);
    }
}

void BattleBoard::swap(int first, int second) {
    std::swap(cards_[first], cards_[second]);
    for (const int position : {first, second}) {
        CardSprite& card = *cards_[position];
        card.SetIndex(position);
        card.SetMoving(false);
        card.run(moveTo(kSwapSeconds, card.GetHomePoint()));
    }
    for (const auto& form : battleArray()) {
        if (form->pos == first || form->pos == second) form->pos = first + second - form->pos;
    }
}

}  // namespace vaskor
