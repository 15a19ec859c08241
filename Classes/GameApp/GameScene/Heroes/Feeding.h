// The rules of feeding as far as the client knows them, for showing a meal's outcome before it is sent.
#pragma once

#include "Record.h"

namespace vaskor {

struct HeroData;

// Where the target will stand after the meal.
struct FeedingPreview {
    int coinCost = 0;
    int expGain = 0;
    int capRise = 0;  // it takes effect only after the meal, so `level` stays within the present cap
    int level = 0;
    int percent = 0;  // of the way to the next level; 100 at the cap
    int hp = 0;
    int attack = 0;
};

FeedingPreview previewFeeding(const HeroData& target, const Records<HeroData>& foods);

// Whether feeding the one to the other can raise the level cap.
bool isSameHero(const HeroData& one, const HeroData& other);

// The free heroes but `target`, which may be null; material cards and low rarities come first.
Records<HeroData> foodsFor(const HeroData* target);

}  // namespace vaskor
