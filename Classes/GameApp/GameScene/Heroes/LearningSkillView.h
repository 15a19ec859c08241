// Leader skill learning: the player rolls a skill, which waits in the player record until a chosen hero
// learns it or the next roll replaces it.
#pragma once

#include "GlobalView.h"
#include "engine/Label.h"

namespace vaskor {

struct HeroData;

class LearningSkillView : public GlobalView {
public:
    // Without a hero the player chooses one first. Never null.
    static Ref<LearningSkillView> create(const Ref<HeroData>& hero = nullptr);

    explicit LearningSkillView(Ref<HeroData> hero) : hero_(std::move(hero)) {}
    bool GetIn() override;

    // Makes the hero the one who learns.
    void afreshLoadHeroInfo(const Ref<HeroData>& hero);
    // Gives the roll button a caption without a price.
    void changResetBtn(bool free);

private:
    void addPanel();
    void addButtons();
    void showHeroSkill();
    void showPendingSkill();
    // Shows the pending skill or, without one, the hint, and makes it blink.
    void announcePendingSkill();
    // Makes the learnable skill blink; the learn button follows `learnable`.
    void announceNewSkill(bool learnable);

    void chooseCard();
    void submitInfo();
    void submitInfoFinish(const Answer& answer);
    void submitLeaderSkill();
    void submitLeaderSkillFinish(const Answer& answer);

    Ref<HeroData> hero_;
    Ref<Node> infoPanel_;
    Ref<Node> heroCard_;
    Ref<Label> heroSkillLabel_;
    Ref<Label> heroSkillIntroLabel_;
    Ref<Label> newSkillLabel_;
    Ref<Label> newSkillIntroLabel_;
    Ref<MenuItem> resetButton_;
    Ref<MenuItem> learnButton_;
    Ref<GLLabelShadow> resetLabel_;
};

}  // namespace vaskor
