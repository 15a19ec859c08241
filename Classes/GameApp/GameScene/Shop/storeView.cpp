/*
 * Lists the goods and leads a purchase through a chain of handlers: a tap asks, the confirmation
 * orders, the answer updates the player and the bag, and a second question offers to use what was
 * bought. The questions pass an id along as their button's user data. In the first it is the
 * good's id, in the second the id of the owned record, and the two must not be mixed up.
 */
#include "storeView.h"

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "ItemUse.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "RechargeQuestion.h"
#include "RowContent.h"
#include "Sheets.h"
#include "Widgets.h"
#include "propertyListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{52, 135, 538, 570};
constexpr Rect kRowTouchArea{54, 130, 538, 570};

// In a row.
constexpr Point kPictureAt{3, 11};
constexpr Point kNameAt{105, 80};
constexpr Point kDescriptionAt{105, 5};
constexpr Point kPriceAt{445, 35};
constexpr Point kCurrencyAt{420, 57};

// A good with this ingot price gets no row, whatever its other prices are. purchaseQuestion does
// not look at this mark and still finds such a good by its id.
constexpr int kUnlistedIngotPrice = -1;

// The price is a pointer to a member of ShopData, so that one table row ties together where the
// price is stored, its word in the question and its picture in the list.
struct Currency {
    int ShopData::*price;
    const char* word;
    const char* mark;
};

// A good costs the first of these for which it has a price.
constexpr Currency kCurrencies[] = {
    {&ShopData::ingot, "元宝", "购买-元宝.png"},
    {&ShopData::coin, "铜钱", "购买-铜钱.png"},
    {&ShopData::friend_point, "友情点", "购买-友情点.png"},
};

// Null for a good without a price.
const Currency* currencyOf(const ShopData& good) {
    // The order of the table decides, and a price of 0 or less counts as none. A good with ingot
    // 0, coin 500 and friend_point 20 therefore costs 500 coins.
    for (const Currency& currency : kCurrencies) {
        if (good.*currency.price > 0) return &currency;
    }
    return nullptr;
}

Ref<Node> contentOf(const ShopData& good) {
    auto content = describedContent(good.good_name, kNameAt, good.intro, kDescriptionAt);
    content->add(picture(good.filesign + ".png"), {.at = kPictureAt, .anchor = kLowerLeft});
    const Currency* currency = currencyOf(good);
    // A good without a price shows 0 here and gets no currency mark.
    content->add(shadowLabel(std::to_string(currency ? good.*currency->price : 0), 30, kWhite, kLowerLeft),
                 kPriceAt);
    if (currency) content->add(picture(currency->mark), kCurrencyAt, 10);
    return content;
}

struct Question {
    std::string title;
    std::string text;
};

Question purchaseQuestion(int goodId) {
    Question question;
    for (const auto& good : gameData.shopList) {
        if (good->id != goodId) continue;
        question.title = good->good_name;
        // A good without a price keeps its title but gets no text; an id that is not in the list
        // leaves both empty.
        if (const Currency* currency = currencyOf(*good)) {
            question.text =
                fmt::format("消耗{}{}购买{}?", (*good).*currency->price, currency->word, good->good_name);
            break;
        }
    }
    return question;
}

void showPurchaseRefusal(const Answer& answer) {
    Guide::actionFailed();
    switch (answer.code()) {
        case REPLY_CODE_NO_COINS: return MainFrameScene::nonecoin();
        case REPLY_CODE_NO_FRIEND_POINTS:
            return MessageBox::showMsg("提示-基友点不足-无进进行基友点抽奖.png");
        case REPLY_CODE_NO_INGOTS: return askToRecharge();
        // Any other refusal also becomes the recharge question, with the server's message as its
        // text.
        default: return askToRecharge({.text = answer.msg()});
    }
}

}  // namespace

Ref<storeView> storeView::create() {
    return makeScreen<storeView>(VIEW_ITEM_SHOP);
}

bool storeView::GetIn() {
    GameKit::playInShop();
    addFrame(backToShopHub());
    addList();
    return true;
}

void storeView::addList() {
    loadSheet("res.list");
    const auto list = add(PagedListView::create(), kListWindow.origin, 1);
    list->SetCanRollPage(false);
    list->loadRes("res.list.plist", "res.list.png");

    // The list stacks its rows upwards, so the last good comes first.
    std::vector<Ref<Node>> rows;
    // Runs parallel to rows: the content at an index belongs to the row at the same index. A good
    // that is skipped must be missing from both.
    std::vector<Ref<Node>> contents;
    for (auto good = gameData.shopList.rbegin(); good != gameData.shopList.rend(); ++good) {
        if ((*good)->ingot == kUnlistedIngotPrice) continue;
        rows.push_back(rowOf(**good));
        contents.push_back(contentOf(**good));
    }
    list->setDesc();
    list->DataBind(kListWindow.size, std::move(rows), std::move(contents));
}

Ref<Node> storeView::rowOf(const ShopData& good) {
    const auto row = propertyListItemCreateor::getBgSprite(
        GLListSprite::create(kListRow, {this, &storeView::ListItemClick}));
    // ListItemClick reads the good's id back from this tag.
    row->setTag(good.id);
    row->setListRect(kRowTouchArea);
    return row;
}

void storeView::ListItemClick(Node& row) {
    // While the tutorial runs, the question is about this one good, whichever row was tapped.
    const int goodId = Guide::active() ? GOOD_INGOT_DRAW_ONE : row.tag();
    const Question question = purchaseQuestion(goodId);
    MessageBox::AskMsg(question.title, question.text, goodId, {this, &storeView::ClickConfirm});
    Guide::goodTapped(*this);
}

void storeView::ClickConfirm(Node& button) {
    Guide::purchaseConfirmed();
    msglayer.removeAllChildren();
    usegood(button.userData<int>());
}

void storeView::usegood(int goodId) {
    DataRobot::shareDataRobot().buygood(goodId, {this, &storeView::usegoodfin});
}

void storeView::usegoodfin(const Answer& answer) {
    if (!answer.ok()) return showPurchaseRefusal(answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // By now the player's data is up to date. An answer without property_data ends the purchase
    // here, with neither the message nor the offer to use the item.
    if (!answer.has("property_data")) return;
    MessageBox::showMsg("提示-购买成功.png");
    gameData.updateProperty(answer["property_data"]);
    // Despite its name, this is the id of the owned record and not the item's kind.
    offerToUse(answer["property_id"].integer());
}

void storeView::offerToUse(int recordId) {
    // The name is found because usegoodfin has updated the bag first. If the record is missing all
    // the same, the question appears without text.
    const auto item = findById(gameData.propertyList, recordId);
    MessageBox::AskMsg("购买成功", item ? fmt::format("是否马上使用【{}】?", item->name) : "", recordId,
                       {this, &storeView::ConfirmUseItem});
}

void storeView::ConfirmUseItem(Node& button) {
    msglayer.removeAllChildren();
    const int recordId = button.userData<int>();
    const auto item = findById(gameData.propertyList, recordId);
    // A draw ticket is spent at the ingot draw, where it lowers the price, so the player is taken
    // there. Everything else, even a record that is not found, goes to the server by its id.
    if (item && item->property_id == ITEM_DRAW_TICKET) {
        leaveFor(VIEW_INGOT_DRAW);
    } else {
        DataRobot::shareDataRobot().usestoregood(recordId, {this, &storeView::UserItemFin});
    }
}

void storeView::UserItemFin(const Answer& answer) {
    // Sounds for a refusal too, since the answer is checked only afterwards.
    GameKit::playuseitem();
    if (!answer.ok()) return showRefusal(answer);
    takeOverRemainder(answer["property_data"]);
    showItemOutcome(answer);
}

}  // namespace vaskor
