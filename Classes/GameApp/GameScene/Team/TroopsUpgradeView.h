// The dialog in which a formation is opened or raised by a level: its values before and after, and the stones
// that this costs.
#pragma once

#include <vector>

#include "GlobalView.h"
#include "Pictures.h"

namespace vaskor {

class GLLabelTTF;
class GLModeLayer;
struct TroopsData;

inline constexpr ButtonArt kOpenFormationButton{"新阵法_开启按钮1.png", "新阵法_开启按钮2.png"};

class TroopsUpgradeView : public GlobalView {
public:
    // The dialog lies over the formation's detail to upgrade it, and over the list to open it.
    enum class Mode { Upgrade, Open };

    static Ref<TroopsUpgradeView> create(Ref<TroopsData> formation, Mode mode);
    TroopsUpgradeView(Ref<TroopsData> formation, Mode mode);

    bool GetIn() override;

private:
    void addFrame(Node& modal);
    void addLabels();
    void addButtons(GLModeLayer& modal);
    void showValues();

    void sureSel();
    void sureSelFin(const Answer& answer);
    void cancelSel();
    void gotoFriendReward();

    Ref<TroopsData> troops;
    std::vector<Ref<Label>> valueLabels;
    std::vector<Ref<GLLabelTTF>> stoneLabels;
    int troopsId;
    bool openMode;
};

}  // namespace vaskor
