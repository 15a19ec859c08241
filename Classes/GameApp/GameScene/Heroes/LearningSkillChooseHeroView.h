// The choice of the hero who is to learn a leader skill. It lies beside the hidden skill screen.
#pragma once

#include "HeroPicker.h"

namespace vaskor {

class LearningSkillChooseHeroView : public HeroPicker {
public:
    // Never null.
    static Ref<LearningSkillChooseHeroView> create();

    bool GetIn() override;

private:
    // It leaves the hub's menus as the skill screen has them.
    void hubOnEntry() override {}
    void SetLearningHero(Node& row) { returnWith(heroOfRow(row)); }
    void returnSel() { returnWith(nullptr); }
    // Null leaves the skill screen as it was.
    void returnWith(const Ref<HeroData>& hero);
};

}  // namespace vaskor
