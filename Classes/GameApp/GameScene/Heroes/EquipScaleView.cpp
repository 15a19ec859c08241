/*
 * Fills the general sale screen of SaleView with equipment: which pieces are on offer, how a row
 * looks, how the sale is sent and how a sold piece leaves the player's list. GetIn stores the
 * offer in shown before addSale builds the screen, and addRow then reads its pieces from there by
 * index.
 */
#include "EquipScaleView.h"

#include "Answer.h"
#include "DataRobot.h"
#include "EquipListItemCreateor.h"
#include "GCEquipListItem.h"
#include "GCEquipListSelectorItem.h"
#include "GameData.h"

namespace vaskor {

Ref<EquipScaleView> EquipScaleView::create() {
    return makeScreen<EquipScaleView>(VIEW_EQUIP_SELL);
}

EquipScaleView::EquipScaleView()
    : SaleView({"已选择装备", "提示-请先选择需要出售的装备.png", "确认出售已选装备?"}) {}

bool EquipScaleView::GetIn() {
    shown = forSale();
    addSale();
    return true;
}

Records<EquipData> EquipScaleView::forSale() const {
    Records<EquipData> unworn = gameData.equipList;
    // Works on a copy of the list, so the worn pieces dropped here stay in gameData.
    std::erase_if(unworn, [](const auto& equipment) { return equipment->state != EQUIP_STATE_FREE; });
    return unworn;
}

void EquipScaleView::addRow(PagedListView& list, int index) {
    const EquipData& equipment = *shown[index];
    const auto row =
        GCEquipListSelectorItem::create({this, &EquipScaleView::itemSelected}, EQUIP_LIST_STYLE_PRICE);
    // The row's tag is an index into shown, unlike the picture's tag, which goEquipDetailview
    // looks up as an id.
    row->setTag(index);
    // Once its page has been left, a chosen piece is greyed out and stays chosen.
    if (isChosen(equipment)) {
        row->setEnable(false);
        row->setTouch(false);
    }
    list.addRow(row,
                EquipListItemCreateor::getTopSpriteForSale(equipment, &EquipScaleView::goEquipDetailview));
}

void EquipScaleView::goEquipDetailview(Node& picture) {
    // If the id is no longer in the player's list, the tap does nothing.
    if (const auto equipment = findById(gameData.equipList, picture.tag()))
        GCEquipListItem::goEquipDetail(equipment);
}

void EquipScaleView::sendSale(const std::string& ids, const Callback<const Answer&>& reply) {
    DataRobot::shareDataRobot().sellEquip(ids, reply);
}

void EquipScaleView::removeSold(const Answer& answer) {
    gameData.delEquip(answer["equip_id"]);
}

}  // namespace vaskor
