// The client's side of the rules for wearing and strengthening equipment.
#pragma once

#include <memory>
#include <string>

namespace vaskor {

struct EquipData;
struct HeroData;

// The player's hero that wears the piece, or null.
std::shared_ptr<HeroData> wearerOf(const EquipData& piece);

// Sets the EquipState of the owned piece with that id, if there is one.
void setEquipState(int id, int state);
// Frees the piece and empties every `slot` that holds it.
void takeOff(int id, int slot);

// What the next strengthening is expected to cost, and its chance in per cent. The server has the last word.
float strengthenCost(const EquipData& piece);
float strengthenRate(const EquipData& piece);

}  // namespace vaskor
