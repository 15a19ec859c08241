// The figures under the feeding screen's card: hp, attack, level cap and experience, each with what the
// chosen foods would add.
#pragma once

#include "Common.h"

namespace vaskor {

struct FeedingPreview;
struct HeroData;

class FeedingStats : public Node {
public:
    explicit FeedingStats(Ref<const HeroData> target);

    void showPreview(const FeedingPreview& preview);
    // After a meal: the target's record as the server has rewritten it.
    void showOutcome();

private:
    Ref<BitmapLabel> addFigure(Point at);
    Ref<BitmapLabel> addGain();
    void showRecord();
    void fillBar(const Action& fill);
    std::string sureMaxLevel(int level) const;

    Ref<const HeroData> target_;
    Ref<BitmapLabel> hpLabel_;
    Ref<BitmapLabel> hpGainLabel_;
    Ref<BitmapLabel> attackLabel_;
    Ref<BitmapLabel> attackGainLabel_;
    Ref<BitmapLabel> maxLevelLabel_;
    Ref<BitmapLabel> capGainLabel_;
    Ref<BitmapLabel> levelLabel_;
    Ref<ProgressBar> expBar_;
};

}  // namespace vaskor
