// Plays the effects of a fight's actions on a layer, and loads them ahead of the replay. What each id stands
// for is in EffectCatalogue.h. Nothing is kept between calls, and all that is added to the layer leaves by
// itself.
//
// `effect` is an action's "attack_effect". Times are in battle time units, read when a step starts.
#pragma once

#include <string>

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

class CardSprite;

class BattleEffects {
public:
    explicit BattleEffects(Node& layer) : layer_(layer) {}

    /// One blow: the attacker's motion, the projectile and the hit. Once per target.
    void AttEffect(CardSprite& attacker, CardSprite& target, JsonView effect) const;
    /// What sweeps over the other side when a blow reaches all of it. Once per action.
    void AllAttEffect(CardSprite& attacker, JsonView effect) const;
    /// A heal. Once per target.
    void RecEffect(CardSprite& caster, CardSprite& target, JsonView effect) const;
    /// A buff on a side: 0 the player's, 1 the enemy's. Once per action.
    void AuxEffect(CardSprite& caster, int side, JsonView effect) const;

    /// Loads what the actions of a "fight_ani" will need, and shows nothing.
    void PreLoadEffectres(JsonView fightAni) const;

    static void PlaySound(const std::string& file);
    /// The sound is dropped when the layer leaves first.
    void playSoundAfter(float units, std::string file) const;

    // No fight uses these three.

    /// Needs the sheet C024 loaded.
    void GetEffeft24(Point at) const;
    /// A plain hit.
    void GetNormalAtt(Point at, bool mirror) const;
    /// Only logs the ids.
    static void SetEffect(JsonView effect);

private:
    void preloadAction(JsonView action) const;
    void LoadAttEffect(JsonView effect) const;
    void LoadAllAttEffect(JsonView effect) const;
    void LoadRecEffect(JsonView effect) const;
    void LoadAuxEffect(JsonView effect) const;

    Node& layer_;
};

}  // namespace vaskor
