// The confirmation before the gate `createGateId` is opened: its boss, rewards and cost, and who is invited.
// The invitees wait in `gateInviteList` while the player moves between this screen and the friend chooser.
#pragma once

#include "cheDimensionView.h"

namespace vaskor {

class GLSprite;
struct _DimenGateCreateModel;

class cheDimeCreateSure : public cheDimensionView {
public:
    static Ref<cheDimeCreateSure> create();

    bool GetIn() override;
    // Unlike the gate list, it leaves the hub's menus as they are.
    void onEnter() override { CHEView::onEnter(); }  // NOLINT(bugprone-parent-virtual-call)

private:
    void bindData();
    void addGate();
    void addInvitation();
    void addInviteeRows();
    void addRewards();

    void setPlayer();
    void setAllPlayer();
    void setForAll(bool forAll);
    void startSel();
    void startSelfin(const Answer& answer);

    Ref<_DimenGateCreateModel> gate_;
    Ref<Sprite> inviteePanel_;
    Ref<GLSprite> allFriendsSwitch_;
    bool forAll_ = false;
};

}  // namespace vaskor
