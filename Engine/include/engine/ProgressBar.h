// A picture of which only a share is shown.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Anchored at its centre and as large as its frame. It starts at 0 per cent.
class ProgressBar : public Node {
public:
    /// The direction in which the bar grows.
    enum class Fill { Rightward, Leftward, Upward, Downward };

    explicit ProgressBar(Ref<const Frame> frame, Fill fill = Fill::Rightward);

    float percent() const { return percent_; }
    /// Clamped to 0 to 100; what is not a number counts as 0.
    void setPercent(float percent);

    std::string_view shownPicture() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    Ref<const Frame> frame_;
    Fill fill_;
    float percent_ = 0;
};

/// `value` as a percentage of `limit`; 0 when the limit is not positive.
float percentOf(double value, double limit);

}  // namespace engine
