// The two tabs on which the player worships a deity, a few times a day, to get stamina or war will back.
#pragma once

#include "RiskTab.h"

namespace vaskor {

// All that tells the two tabs apart.
struct Deity;

class WorshipTab : public RiskTab {
public:
    bool GetIn() override;

    void Lottery();
    void Lotteryfin(const Answer& answer);
    static void toCharge() { openRecharge(); }

protected:
    explicit WorshipTab(const Deity& deity) : deity_(deity) {}

private:
    void showWorshipsLeft();

    const Deity& deity_;
    Ref<GLLabelShadow> sentence_;
    Ref<GLLabelShadow> count_;
    Ref<Node> worshipButton_;
    Ref<Node> rechargeButton_;
};

// For stamina ("tili").
class RiskSeeTiliGodView : public WorshipTab {
public:
    RiskSeeTiliGodView();
    static Ref<RiskSeeTiliGodView> create() { return makeScreen<RiskSeeTiliGodView>(TAG_VIEW_DEFAULT); }
};

// For war will.
class RiskSeePkGodView : public WorshipTab {
public:
    RiskSeePkGodView();
    static Ref<RiskSeePkGodView> create() { return makeScreen<RiskSeePkGodView>(TAG_VIEW_DEFAULT); }
};

}  // namespace vaskor
