/*
 * Builds the screen shared by the hero and equipment sales and carries a sale from the ticks to
 * the server and back. Ticked goods collect in `chosen`, from which the bar's figures, the
 * confirmation and the id list are worked out. After a successful answer the sold goods leave the
 * store, `shown` is rebuilt and the list is refreshed. The derived class supplies the goods, the
 * rows, the request and the removal.
 */
#include "SaleView.h"

#include "Answer.h"
#include "DataRobot.h"
#include "EquipData.h"
#include "GameKit.h"
#include "HeroData.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Paging.h"
#include "ReturnPaths.h"
#include "SelectorRow.h"
#include "SellConfirmation.h"
#include "WayBack.h"
#include "Widgets.h"
#include "bagView.h"

namespace vaskor {
namespace {

constexpr int kBarZ = 10;
constexpr Point kSellAt{552, 62};
constexpr Point kCountCaptionAt{26, 44};
constexpr Point kTotalCaptionAt{280, 44};
constexpr Point kCountAt{198, 60};
constexpr Point kTotalAt{415, 60};
constexpr float kFigureScale = 0.8f;

}  // namespace

template <class Goods>
void SaleView<Goods>::addSale(const NavButton& right) {
    createInfo("出售title.png", backButton({this, &SaleView::returnSel}), right);
    addList();
    addBottomBar();
    // The list is bound with the current size of `shown`, which has to be filled before addSale is
    // called.
    listView->BindSelector(kListWindow.size, shown.size(), {this, &SaleView::pullScrollViewDataForHeroScale});
}

template <class Goods>
void SaleView<Goods>::addBottomBar() {
    const Ref<Node> bar = add(picture("底部长框.png"), {.z = kBarZ, .anchor = kLowerLeft});
    addMenu(*bar)->add(button("出售按钮.png", "出售按钮2.png", {this, &SaleView::ConfirmSellCard}), kSellAt);
    bar->add(label(wording_.countCaption, 24), {.at = kCountCaptionAt, .anchor = kLowerLeft});
    bar->add(label("总售价", 24), {.at = kTotalCaptionAt, .anchor = kLowerLeft});
    countLabel_ = bar->add(bitmapLabel("0"), {.at = kCountAt, .scale = kFigureScale});
    totalLabel_ = bar->add(bitmapLabel("0"), {.at = kTotalAt, .scale = kFigureScale});
}

template <class Goods>
void SaleView<Goods>::pullScrollViewDataForHeroScale(PagedListView& list, int page) {
    list.SetCanRollPage(true);
    showPage(page, shown.size());
    for (const int index : rowsOfPage(page, shown.size())) addRow(list, index);
}

template <class Goods>
void SaleView<Goods>::itemSelected(Node& row) {
    const auto& goods = shown.at(row.tag());
    // Erased whether the row is ticked or not, so no goods are held twice and goods ticked again
    // move to the end.
    std::erase(chosen, goods);
    if (SelectorRow::isTicked(row)) chosen.push_back(goods);
    showChoice();
}

template <class Goods>
std::int64_t SaleView<Goods>::totalPrice() const {
    // Summed in 64 bits to leave room for many dear goods; prices of 300 and 450 give 750, and no
    // ticks give 0.
    std::int64_t total = 0;
    for (const auto& goods : chosen) total += goods->sell_price;
    return total;
}

template <class Goods>
void SaleView<Goods>::showChoice() {
    countLabel_->setText(std::to_string(chosen.size()));
    totalLabel_->setText(std::to_string(totalPrice()));
}

template <class Goods>
void SaleView<Goods>::ConfirmSellCard() {
    GameKit::playClickSound();
    if (chosen.empty()) return MessageBox::showMsg(wording_.nothingChosenToast);
    SellConfirmation::AskMsg("确认出售", wording_.question, chosen, totalPrice(),
                             {this, &SaleView::sellCard});
}

template <class Goods>
void SaleView<Goods>::sellCard() {
    msglayer.removeAllChildren();
    std::vector<int> ids;
    for (const auto& goods : chosen) ids.push_back(goods->id);
    if (!ids.empty()) sendSale(idList(ids), {this, &SaleView::sellCardFinish});
}

template <class Goods>
void SaleView<Goods>::sellCardFinish(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // The sold goods go first, so that forSale no longer finds them, and `chosen` is emptied
    // before the refresh, so that rebuilt rows have no old ticks to show.
    removeSold(answer);
    chosen.clear();
    shown = forSale();
    listView->refresh(shown.size());
    showChoice();
    MessageBox::showMsg("提示-出售成功.png");
}

template <class Goods>
void SaleView<Goods>::returnSel() {
    // The hero sale also switches on the tabs of a stage list that it returns to.
    constexpr StageListTabs kTabs =
        std::is_same_v<Goods, HeroData> ? StageListTabs::ShownAndOn : StageListTabs::Shown;
    // Leaving comes first because returnFromDetour expects it; when no detour led here, the bag
    // opens.
    GetOut();
    if (!returnFromDetour(preViewIDForSale, kTabs)) viewLayer.add(bagView::create());
}

// The member templates are defined in this file, so both kinds of goods are instantiated here; a
// third kind would need its own line.
template class SaleView<EquipData>;
template class SaleView<HeroData>;

}  // namespace vaskor
