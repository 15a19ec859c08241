/*
 * Builds the pictures and texts that show a formation: its portrait, the grid of its places, its
 * rate and its stones. The functions keep no state; they derive picture names from the record and
 * add nodes to the parent they are given. A stone is layered by z order, with the frame at 4, the
 * stone at 5 and the count at 6, so frame, stone and count belong under the same parent.
 */
#include "FormationArt.h"

#include <fmt/core.h>

#include "CatalogueTables.h"
#include "TroopsData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFirstPlaceAt{113.5, 280};
constexpr Point kPlacePitch{160, -170};
// The places show the hero cards' own frames, whose size the card's layout fixes. At full size they would
// overlap each other and the texts around them, the places being only 160 x 170 apart.
constexpr float kPlaceScale = 0.68f;
constexpr int kPlacesPerRow = 3;

}  // namespace

std::string formationPictureName(const TroopsData& formation) {
    return fmt::format("阵法图_a{}.png", formation.filesign);
}

std::string formationRowPictureName(const TroopsData& formation) {
    return fmt::format("列表-阵法{}.png", formation.filesign);
}

void addFormationPortrait(Node& parent, const TroopsData& formation, Point at) {
    addFramedPortrait(parent, picture(formationPictureName(formation)), at);
}

void addFormationPlaces(Node& panel, const TroopsData& formation) {
    const auto elements = formation.places();
    for (int place = 0; place < std::ssize(elements); ++place) {
        // An empty place is skipped but keeps its gap, as positions follow from the index.
        if (elements[place].empty()) continue;
        // Places run left to right, then downwards, as the pitch's y is negative. Place 4 is in
        // row 1, column 1, at 113.5 + 160 = 273.5 and 280 - 170 = 110.
        const int row = place / kPlacesPerRow;
        const Point offset{kPlacePitch.x * (place % kPlacesPerRow), kPlacePitch.y * row};
        panel.add(picture(fmt::format("卡片-{}.png", elements[place])),
                  {.at = kFirstPlaceAt + offset, .scale = kPlaceScale});
    }
}

std::string formationRateText(const TroopsData& formation) {
    // A rate of 15 gives "15%"; zero or less gives an empty text.
    return formation.add_rate > 0 ? fmt::format("{}%", formation.add_rate) : "";
}

Ref<Sprite> stonePicture(int kind) {
    const std::string name = ChatStone::shareChatStone().getStoneFilesign(kind);
    // A kind without a picture name yields a blank sprite, so that callers can add the result
    // without a check.
    return name.empty() ? make<Sprite>() : picture(name);
}

void addFramedStone(Node& parent, int kind, Point at, float frameScale, float stoneScale) {
    parent.add(picture("阵法石底框.png"), {.at = at, .z = 4, .scale = frameScale});
    parent.add(stonePicture(kind), {.at = at, .z = 5, .scale = stoneScale});
}

Ref<GLLabelTTF> addStoneCount(Node& parent, int count, float fontSize, Point lowerRight) {
    // Anchored at its lower right corner, the number grows to the left as it gains digits.
    return parent.add(outlinedLabel(std::to_string(count), fontSize, kStoneCountColor),
                      {.at = lowerRight, .z = 6, .anchor = kLowerRight});
}

}  // namespace vaskor
