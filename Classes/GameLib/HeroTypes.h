// The words in the type field of the hero records.
#pragma once

namespace vaskor {

inline constexpr char HERO_TYPE_MELEE[] = "近战型";
inline constexpr char HERO_TYPE_TANK[] = "肉盾型";
inline constexpr char HERO_TYPE_RANGED[] = "远程型";
inline constexpr char HERO_TYPE_MAGE[] = "法师型";
inline constexpr char HERO_TYPE_BUFF[] = "强化型";
inline constexpr char HERO_TYPE_HEAL[] = "恢复型";
inline constexpr char HERO_TYPE_MATERIAL[] = "素材型";

}  // namespace vaskor
