// What the screens of the dimension gates have in common: the looks of a difficulty, the boss, the figures
// and the row of rewards.
#pragma once

#include <string>
#include <vector>

#include "Common.h"
#include "Pictures.h"
#include "Reward.h"

namespace vaskor {

struct GateSummary;

inline constexpr Color kGateCountColour{130, 230, 255};
inline constexpr ButtonArt kGateFightButton{"开战绿按钮1.png", "开战绿按钮2.png"};

struct GateDifficulty {
    const char* word;
    const char* badge;
    ButtonArt row;  // in the list of open gates
};

// Any word but the three easier ones means the hell difficulty.
const GateDifficulty& gateDifficulty(const std::string& word);

// The framed icon of a list row.
void addGateBossIcon(Node& content, const GateSummary& gate, Point at);
void addGateBossCard(Node& screen, const GateSummary& gate, Point at);

// A number in the white bitmap font.
void addGateFigure(Node& parent, int figure, Point at, float scale = 1);

struct CountedReward {
    Reward reward;
    int num = 0;
};

struct RewardRow {
    Point firstAt;
    float pitch = 0;          // of the rewards that fit the well at it; more move closer together
    bool skipsEmpty = false;  // a reward whose count is not positive leaves a gap
};

void addGateRewards(Node& screen, const std::vector<CountedReward>& rewards, const RewardRow& row);

}  // namespace vaskor
