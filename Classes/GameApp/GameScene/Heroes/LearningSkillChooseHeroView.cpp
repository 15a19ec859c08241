/*
 * Offers a hero list whose row tap and back button both end in returnWith, which reveals the
 * hidden skill screen before this one leaves.
 */
#include "LearningSkillChooseHeroView.h"

#include "HubLayers.h"
#include "LearningSkillView.h"

namespace vaskor {

Ref<LearningSkillChooseHeroView> LearningSkillChooseHeroView::create() {
    return makeScreen<LearningSkillChooseHeroView>(VIEW_LEARN_SKILL_HERO);
}

bool LearningSkillChooseHeroView::GetIn() {
    createInfo("选择学习英雄title.png", backButton({this, &LearningSkillChooseHeroView::returnSel}));
    addHeroList({this, &LearningSkillChooseHeroView::SetLearningHero});
    return true;
}

void LearningSkillChooseHeroView::returnWith(const Ref<HeroData>& hero) {
    if (const auto skillScreen = viewLayer.childByTag<LearningSkillView>(VIEW_LEARN_SKILL)) {
        skillScreen->setVisible(true);
        if (hero) skillScreen->afreshLoadHeroInfo(hero);
    }
    // Runs even when no skill screen is found, so the list closes either way.
    GetOut();
}

}  // namespace vaskor
