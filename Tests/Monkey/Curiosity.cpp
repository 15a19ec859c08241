#include "Curiosity.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace monkey {
namespace {

constexpr float kShareOfUncovered = 0.75f;
/// Controls this close to each other, and of the same picture, count as one.
constexpr float kGrid = 100;
/// A modal layer may let touches through, and what it covers must not react.
constexpr float kWeightWhenCovered = 0.002f;
/// The hub's bars lead away from every screen.
constexpr float kWeightOfBars = 0.3f;
constexpr float kWeightOfLeaving = 0.1f;

std::string keyOf(const Control& control, const std::string& place) {
    const std::string_view picture = std::string_view(control.name).substr(0, control.name.find('.'));
    const engine::Point middle = control.area.centre();
    return fmt::format("{} {} {} {}", control.everywhere ? "" : place, picture,
                       static_cast<int>(middle.x / kGrid), static_cast<int>(middle.y / kGrid));
}

}  // namespace

const Control& Curiosity::choose(const Survey& survey, Dice& dice, bool staying) {
    const std::string place = fmt::format("{} {}", fmt::join(survey.views(), " "), survey.hasModal());
    std::vector<Memory*> memories;
    std::vector<float> weights;
    float best = 0;
    for (const Control& control : survey.controls()) {
        Memory& memory = memories_[keyOf(control, place)];
        const float worth =
            std::max(1 / std::sqrt(1.0f + static_cast<float>(memory.tries)), memory.uncovered);
        const bool covered = survey.hasModal() && !control.modal;
        if (!covered && !control.everywhere) best = std::max(best, worth);
        memories.push_back(&memory);
        weights.push_back(std::pow(worth, 3.0f) * (covered ? kWeightWhenCovered : 1) *
                          (control.everywhere ? kWeightOfBars : 1) *
                          (staying && control.leaves() ? kWeightOfLeaving : 1));
    }
    if (chosenLast_) chosenLast_->uncovered = place == placeLast_ ? 0 : kShareOfUncovered * best;

    const std::size_t index = dice.weighted(weights);
    chosenLast_ = memories[index];
    ++chosenLast_->tries;
    placeLast_ = place;
    return survey.controls()[index];
}

}  // namespace monkey
