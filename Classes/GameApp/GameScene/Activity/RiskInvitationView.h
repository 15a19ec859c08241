// The invitation tab: the player's own code to pass on, and a box for a friend's.
#pragma once

#include "RiskTab.h"
#include "engine/EditBox.h"

namespace vaskor {

class RiskInvitationView : public RiskTab {
public:
    static Ref<RiskInvitationView> create() { return makeScreen<RiskInvitationView>(TAG_VIEW_DEFAULT); }

    bool GetIn() override;

    void MenuSeletor();
    void requestFinish(const Answer& answer);

private:
    void addOwnCode();
    void addGiftContents();
    void addCodeEntry();

    Ref<EditBox> codeBox_;
};

}  // namespace vaskor
