// What is printed on a hero card.
#pragma once

#include <string>

namespace vaskor {

struct FightingFriend;
struct HeroData;
struct HeroProfile;

struct CardFace {
    static CardFace of(const HeroData& hero);
    /// The hero that a stack of fragments makes, for instance.
    static CardFace of(const HeroProfile& hero, int breaks = 0);
    static CardFace of(const FightingFriend& ally);

    std::string picture{};  ///< from `GameData::getCardFilename`
    std::string name{};     ///< the short one
    std::string rarity{};   ///< "1" to "7"
    std::string type{};
    std::string element{};
    int breaks = 0;  ///< how often the level limit was broken
};

}  // namespace vaskor
