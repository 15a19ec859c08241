#include "Replay.h"

#include "BattleBoard.h"
#include "BattleTopBar.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace act;

constexpr const char* kTickTimer = "replay";
constexpr float kTickUnits = 2.2f;
constexpr int kNumberZ = 5;
constexpr Point kNumberWaitsAt{-1000, -1000};
/// The steps that only set a number up take next to no time (seconds).
constexpr float kMoment = 0.001f;
/// The target effect of the first buff; those of the others follow in the order of their icons.
constexpr int kFirstBuffEffect = 11;

Ref<Node> numberFor(int value, bool damage, bool critical) {
    if (value == 0) return picture("战斗UI-MISS.png");
    if (!damage) return bitmapLabel(fmt::format("+{}", value), "restorefont.fnt");
    return bitmapLabel(fmt::format("-{}", value), critical ? "critfont.fnt" : "attackfont.fnt");
}

}  // namespace

Replay::Replay(Node& layer, const BattleBoard& board, BattleTopBar& topBar)
    : layer_(layer), effects_(layer), board_(board), topBar_(topBar) {}

void Replay::start(const FightScript& script, std::function<void()> onEnd) {
    script_ = &script;
    actionIndex = 0;
    onEnd_ = std::move(onEnd);
    retime();
}

void Replay::retime() {
    if (script_) layer_.schedule(kTickTimer, kTickUnits * CardSprite::getDur1(), [this] { schfunc(); });
}

template <class Step>
const Step* Replay::take() {
    if (actionIndex == script_->steps.size()) return nullptr;
    const Step* step = std::get_if<Step>(&script_->steps[actionIndex]);
    if (step) ++actionIndex;
    return step;
}

void Replay::schfunc() {
    if (const auto* attack = take<FightAttack>()) play(*attack);
    if (const auto* round = take<FightRound>()) topBar_.setTitle(fmt::format("回合 {}/30", round->bout));
    if (actionIndex < script_->steps.size()) return;

    layer_.unschedule(kTickTimer);
    script_ = nullptr;
    onEnd_();
}

void Replay::play(const FightAttack& attack) {
    const auto actor = board_.getUseSprite(attack.actor);
    if (!actor) return;
    if (attack.stype == ATTACK_STYPE_BUFF) {
        playBuff(*actor, attack);
    } else if (attack.stype == ATTACK_STYPE_DAMAGE || attack.stype == ATTACK_STYPE_HEAL) {
        for (const FightTarget& target : attack.targets) playOnTarget(*actor, attack, target);
    }
}

void Replay::playBuff(CardSprite& actor, const FightAttack& attack) {
    const bool ours = isHeroPosition(attack.actor);
    // The player's side shows its buff after the effect has begun, the enemy's before.
    const int side = ours ? 0 : 1;
    if (ours) effects_.AuxEffect(actor, side, attack.effect);
    const int buff = JsonView(attack.effect)["adv"].integer();
    // Below the first buff there is no icon, and the difference could overflow.
    if (buff >= kFirstBuffEffect) {
        for (const auto& card : ours ? board_.heroCards() : board_.enemyCards()) {
            if (!card->isDead()) card->SetAddition(buff - kFirstBuffEffect);
        }
    }
    if (!ours) effects_.AuxEffect(actor, side, attack.effect);
}

void Replay::playOnTarget(CardSprite& actor, const FightAttack& attack, const FightTarget& target) {
    const auto card = board_.getUseSprite(target.position);
    if (!card) return;
    const Point home = card->GetHomePoint();
    if (target.drop) topBar_.dropbouns(*target.drop, home);
    card->CutBlood(static_cast<float>(card->getNowPercent()), target.percent);
    if (target.dies) {
        card->Dead();
        effects_.playSoundAfter(1, "m_attatc_herodead.wav");
    }

    const bool damage = attack.stype == ATTACK_STYPE_DAMAGE;
    if (damage) {
        if (target.carriesAreaEffect) effects_.AllAttEffect(actor, attack.effect);
        effects_.AttEffect(actor, *card, attack.effect);
        ShowBlood(target.value, home, damage, target.critical);
        if (target.value > 0) {
            card->CardgetAtt();
        } else {
            card->AttMiss(target.value);
        }
    } else {
        effects_.RecEffect(actor, *card, attack.effect);
        ShowBlood(target.value, home, damage, target.critical);
    }
}

void Replay::ShowBlood(int value, Point at, bool damage, bool critical) {
    constexpr float kTiny = 0.01f;
    const float u = CardSprite::getDur1();
    // The number waits off the screen at full size, then in a moment jumps to the target, shrunk and clear,
    // and grows out of it there.
    layer_.add(numberFor(value, damage, critical), kNumberWaitsAt, kNumberZ)
        ->run(sequence({delay(u / 2), fadeOut(kMoment), moveTo(kMoment, at), scaleTo(kMoment, kTiny),
                        spawn({scaleTo(u, critical ? 1.2f : 1), fadeIn(u)}), delay(1.5f * u),
                        spawn({scaleTo(u / 2, kTiny), fadeOut(u / 2)}), hide(), remove()}));
    if (value == 0) effects_.playSoundAfter(0.5f, "m_attatc_misseffect.wav");
}

}  // namespace vaskor
