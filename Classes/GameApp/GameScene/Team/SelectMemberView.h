// The choice of up to four team members within the player's leadership. The choice reaches the hero records
// only through the server's answer.
#pragma once

#include <cstdint>

#include "HeroPicker.h"

namespace vaskor {

class SelectMemberView : public HeroPicker {
public:
    static Ref<SelectMemberView> create();

    bool GetIn() override;

    // A row has flipped its tick. The sender's tag is the index of its hero.
    void selectHeroItem(Node& sender);
    // The confirm button.
    void submitSetMember();

private:
    // The bottom bar of its own lies where the hub's would.
    void hubOnEntry() override {
        setbelowMenuVisible(false);
        setUpMenuEnabled(false);
    }
    Records<HeroData> offeredHeroes(int kind) const override;
    void dressRow(SelectorRow& row, const HeroData& hero) override;
    void pageFilled() override { chkWitchcraft(); }
    void setViewEnabled(bool enabled) override;

    void addBottomBar();
    void showChoice();
    // Disables the rows of the heroes who cannot join.
    void chkWitchcraft();
    void tickGuidedRow(Node& copy);
    // What the leader and the chosen members cost together.
    std::int64_t leadershipUsed() const;

    void submitFinish(const Answer& answer);
    void returnSel();

    Records<HeroData> chosen;  // in the order of choice
    Ref<GLLabelShadow> countLabel;
    Ref<GLLabelShadow> budgetLabel;
    Ref<MenuItem> confirmButton;
};

}  // namespace vaskor
