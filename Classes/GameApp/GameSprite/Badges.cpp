/*
 * Turns plain game values into what the player sees, a text for a leader skill and a picture for a
 * stage state, and keeps nothing between calls.
 */
#include "Badges.h"

#include "Pictures.h"
#include "Vocabulary.h"

#include <fmt/core.h>

namespace vaskor {
namespace {

constexpr int kMaxSkillLevel = 7;

}  // namespace

std::string leaderSkillName(const std::string& name, int level) {
    if (name.empty()) return {};
    // Level 9 with the name 猛攻 gives "1级猛攻".
    return fmt::format("{}级{}", level >= 1 && level <= kMaxSkillLevel ? level : 1, name);
}

Ref<Sprite> stageBadge(int state) {
    if (state == STAGE_OPEN) return picture("新开启.png");
    if (state == STAGE_CLEARED) return picture("已通关.png");
    if (state == STAGE_LOCKED) return picture("未开启.png");
    return make<Sprite>();
}

}  // namespace vaskor
