// Hero records that are made only to be shown in the hero detail. They belong to no list and not to the
// player, and what their source does not tell stays zero or empty.
#pragma once

#include <memory>

namespace vaskor {

struct BaseHeroData;
struct ChipItem;
struct FightingFriend;
struct HeroData;

// The hero that the fragments make.
std::shared_ptr<HeroData> showHeroOf(const ChipItem& chip);
// A hero of the catalogue, at their highest rarity.
std::shared_ptr<HeroData> showHeroOf(const BaseHeroData& card);
// The hero that an ally lends.
std::shared_ptr<HeroData> showHeroOf(const FightingFriend& ally);

}  // namespace vaskor
