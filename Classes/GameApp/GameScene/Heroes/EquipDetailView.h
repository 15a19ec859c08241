// The modal panel of one piece of equipment: its figures, its description and its suit. It takes the piece
// off its wearer and, over the bag list or a hero's main page, strengthens it.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class GLBMFont;
struct EquipData;

class EquipDetailView : public GlobalView {
public:
    // The tag of `opener` decides whether the piece can be strengthened and what is refreshed on closing. The
    // caller adds the panel to the hub. Never null.
    static Ref<EquipDetailView> create(const Ref<EquipData>& equipment, Node& opener);

    EquipDetailView(Ref<EquipData> equipment, Node& opener);
    bool GetIn() override;

    void returnSel();
    // Offers to sell the piece. The panel has no button for it.
    void ConfirmSellEquip();

private:
    // Building (EquipDetailView.cpp)
    void addHeading(Node& panel);
    void addWearer(Node& panel, Menu& menu);
    void addTabs(Node& panel, Menu& menu);
    void addDescriptionPage(Node& panel);
    void addSuitPage(Node& panel, Menu& menu);
    void addPrices(Node& panel, Menu& menu);
    void addStrengthenButtons(Menu& menu);
    void infochange(Node& tab);
    void openTab(int tab);
    void SetMustSuccess();
    void showFigures();
    void ShowValue();

    // Requests and ways out (EquipDetailActions.cpp)
    void UpgradeEquip();
    void QuickUpgradeEquip();
    void UpgradeEquipFin(const Answer& answer);
    void showStrengthened(const Answer& answer);
    void offerRecharge(const std::string& reason);
    void toNogolt();
    void dropdownequip(Node& button);
    void unloadEquipFinish(const Answer& answer);
    void togetpackage();
    void getFinish(const Answer& answer);
    void sellequip();
    void sellCardFinish(const Answer& answer);

    Ref<EquipData> equip_;
    WeakRef<Node> parentNode_;
    int parentTag_;
    bool mustSucceed_ = false;

    Ref<GLLabelShadow> nameLabel_;
    Ref<GLLabelShadow> costLabel_;
    Ref<GLLabelShadow> rateLabel_;
    Ref<GLBMFont> coinCounter_;
    Ref<Node> statsNode_;
    Ref<MenuItem> mustSucceedOnButton_;
    Ref<MenuItem> mustSucceedOffButton_;
    // What shows while the description is open, and what while the suit is.
    std::vector<Ref<Node>> descriptionPage_;
    std::vector<Ref<Node>> suitPage_;
};

}  // namespace vaskor
