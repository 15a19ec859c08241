// How formations and their stones are drawn, wherever they appear.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class GLLabelTTF;
struct TroopsData;

inline constexpr Color kStoneCountColor{130, 230, 255};

// The names of a formation's large picture and of the one for its list row.
std::string formationPictureName(const TroopsData& formation);
std::string formationRowPictureName(const TroopsData& formation);

// The large picture in its frame.
void addFormationPortrait(Node& parent, const TroopsData& formation, Point at);
// The card frame of the element that each place wants, in two rows of three from the panel's lower left.
void addFormationPlaces(Node& panel, const TroopsData& formation);
// "12%", or nothing for a formation without a bonus percent.
std::string formationRateText(const TroopsData& formation);

// The picture of a stone kind; empty for a kind that the stone table lacks.
Ref<Sprite> stonePicture(int kind);
void addFramedStone(Node& parent, int kind, Point at, float frameScale = 1, float stoneScale = 1);
Ref<GLLabelTTF> addStoneCount(Node& parent, int count, float fontSize, Point lowerRight);

}  // namespace vaskor
