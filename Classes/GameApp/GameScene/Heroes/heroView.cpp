/*
 * Runs four listings through one paged list widget. A mode number picks a listing from a table,
 * and the heroes, equipment and items each bind a row count and a page filler to that widget. The
 * fillers tag every row with its record's id, and outside the tutorial the tap handlers look the
 * record up again by that id, so a tap on a record that is gone does nothing. Heroes come from
 * this screen's own sorted list, while equipment and items are read straight from the game data.
 */
#include "heroView.h"

#include <algorithm>

#include "Answer.h"
#include "DataRobot.h"
#include "EquipDetailView.h"
#include "EquipListItemCreateor.h"
#include "GCEquipListItem.h"
#include "GCHeroListItem.h"
#include "GLListSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HeroListItemCreateor.h"
#include "HubLayers.h"
#include "ItemUse.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Paging.h"
#include "Tags.h"
#include "Widgets.h"
#include "ZOrders.h"
#include "cardDetailView.h"
#include "propertyListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Point kInTeamMarkAt{450, 35};
constexpr Color kInTeamColor{10, 255, 0};
constexpr int kEquipDetailZ = 30;
constexpr int kItemLimit = 99;
constexpr int kMaxStars = 5;

}  // namespace

Ref<heroView> heroView::create() {
    return makeScreen<heroView>(VIEW_BAG_LIST);
}

bool heroView::GetIn() {
    createInfo("英雄title.png", backButton({this, &heroView::returnSel}), sortButton());
    GameKit::playInBag();
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    GLRes::loadRes("res.equip.rzp");
    addList(kBagListAt);
    herosList();
    Guide::heroListShown(*this);
    return true;
}

void heroView::returnSel() {
    leaveFor(VIEW_BAG);
}

void heroView::setView(int mode) {
    struct Listing {
        const char* title;
        void (heroView::*show)();
    };
    // By BagListMode.
    static constexpr Listing kListings[] = {
        {"英雄title.png", &heroView::herosList},
        {"装备title.png", &heroView::zbList},
        {"道具title.png", &heroView::djList},
        {"碎片title.png", &heroView::chipList},
    };
    // The mode can arrive as a node's tag, so it is checked before it indexes the table: 0 to 3
    // pass, while -1 or 4 leaves the screen as it is.
    if (mode < 0 || mode >= std::ssize(kListings)) return;

    setTitleName(kListings[mode].title, mode);
    rightButton->setVisible(mode == BAG_LIST_HEROES);
    // Removed before the new listing is built, so that a header from an earlier mode does not stay
    // above rows it does not belong to.
    removeChildByTag(TAG_CHIP_HEADER);
    (this->*kListings[mode].show)();
}

void heroView::setTitleName(const std::string& title, int mode) {
    createTitleNameSprite(title);
    mode_ = mode;
}

void heroView::MenuItemSel(Node& choice) {
    closeSortMenu();
    // Choosing the mode already shown only closes the menu. Running setView again would rebind the
    // list and, for heroes, drop the chosen order.
    if (choice.tag() != mode_) setView(choice.tag());
}

void heroView::clickSell() {
    if (mode_ == BAG_LIST_HEROES) goSaleHeroView();
    if (mode_ == BAG_LIST_EQUIPMENT) goSaleEquipView();
}

Ref<Node> heroView::starSprites(int count) {
    auto stars = make<Node>();
    // A count of 7 gives five stars, a count of 3 gives three, and zero or less gives an empty
    // node.
    for (int place = 0; place < std::min(count, kMaxStars); ++place) {
        const auto star = picture("星星.png");
        // Each star starts where the one before it ends: with a picture 30 wide, the first three
        // stand at 0, 30 and 60.
        stars->add(star, {.at = Point{place * star->width(), 0}, .anchor = kLowerLeft});
    }
    return stars;
}

// Heroes

void heroView::herosList() {
    // The kind is reset together with the list, so switching back to the heroes forgets an order
    // picked earlier.
    sortKind = SORT_BY_NAME;
    heroes = gameData.getHeroListSort();
    listView->BindSelector(kListWindow.size, heroes.size(), {this, &heroView::fillHeroPage});
}

void heroView::setSortScrollViewForhero(int kind) {
    // Replaces only the records and their order. The rows follow when fillHeroPage next runs,
    // because it reads this list by index.
    heroes = GameData::getHeroListSortedBy(kind);
}

Ref<Node> heroView::heroRowContent(const HeroData& hero) {
    auto content = HeroListItemCreateor::getTopSprite(hero);
    if (hero.inteam == 1) {
        content->add(outlinedLabel("出战", 24, kInTeamColor), {.at = kInTeamMarkAt, .anchor = kMiddleLeft});
    }
    return content;
}

void heroView::fillHeroPage(PagedListView& list, int page) {
    showPage(page, heroes.size());
    showHeld(heroes.size(), gameData.playerData.bag_limit);
    for (const int index : rowsOfPage(page, heroes.size())) {
        const HeroData& hero = *heroes[index];
        const auto row = GCHeroListItem::create(hero, {this, &heroView::goHeroDetail});
        const auto content = heroRowContent(hero);
        row->setTag(hero.id);
        content->setTag(hero.id);
        list.addRow(row, content);
    }
}

void heroView::goHeroDetail(Node& row) {
    GameKit::playClickSound();
    if (Guide::active()) return openGuidedDetail(row.tag());

    // The id is searched in the shown list, not used as an index, so the tap finds the right hero
    // after any sorting.
    const auto hero = findById(heroes, row.tag());
    if (!hero) return;
    gameData.heroDetailFromTag = VIEW_BAG_LIST;
    const auto detail = cardDetailView::openMainPage(hero);
    GetOut();
    // Reading the flag also clears it, so the short cut serves one hero and the next tap stops at
    // the detail. A tap that finds no hero returns earlier and leaves the flag set.
    if (std::exchange(upgradeAfterDetail_, false)) detail->tocardupgrade();
}

// Works on the position in the shown list: with three heroes, 0 to 2 open a detail and 3 is
// ignored. Unlike the normal path it creates the detail itself, prepares it for the tutorial and
// only then adds it to the hub.
void heroView::openGuidedDetail(int index) {
    GameKit::playClickSound();
    if (index < 0 || index >= std::ssize(heroes)) return;
    const auto detail = cardDetailView::create(heroes[index]);
    detail->checkViewForBeginnersGuide();
    _MainFrameView.add(detail, {.z = Z_HERO_SCREEN});
    GetOut();
}

// Equipment

void heroView::zbList() {
    listView->BindSelector(kListWindow.size, gameData.equipList.size(), {this, &heroView::fillEquipmentPage});
}

void heroView::fillEquipmentPage(PagedListView& list, int page) {
    const auto& equipment = gameData.equipList;
    showPage(page, equipment.size());
    showHeld(equipment.size(), gameData.playerData.equip_bag_limit);
    for (const int index : rowsOfPage(page, equipment.size())) {
        const auto row = GCEquipListItem::create({this, &heroView::getEquipDetail});
        row->setTag(equipment[index]->id);
        list.addRow(row, EquipListItemCreateor::getTopSprite(*equipment[index]));
    }
}

void heroView::getEquipDetail(Node& row) {
    GameKit::playClickSound();
    // The list is not closed here: the detail is laid over it and is handed this screen as well.
    if (const auto equipment = findById(gameData.equipList, row.tag()))
        _MainFrameView.add(EquipDetailView::create(equipment, *this), {.z = kEquipDetailZ});
}

// Items

void heroView::djList() {
    listView->BindSelector(kListWindow.size, gameData.propertyList.size(), {this, &heroView::fillItemPage});
}

void heroView::fillItemPage(PagedListView& list, int page) {
    const auto& items = gameData.propertyList;
    showPage(page, items.size());
    // Items are counted against a fixed limit, whereas heroes and equipment take theirs from the
    // player's data.
    showHeld(items.size(), kItemLimit);
    for (const int index : rowsOfPage(page, items.size())) {
        const Property_data& item = *items[index];
        const auto row = GLListSprite::create(kListRow, {this, &heroView::djClick});
        row->setTag(item.id);
        list.addRow(propertyListItemCreateor::getBgSprite(row),
                    propertyListItemCreateor::getTopSprite(item.name, item.intro, item.filesign, item.num));
    }
}

void heroView::djClick(Node& row) {
    const auto item = findById(gameData.propertyList, row.tag());
    if (!item) return;
    // The handler captures its own reference to the item, so the record outlives this call while
    // the question waits for an answer.
    MessageBox::AskMsg("提示", fmt::format("确定使用{}?", item->name),
                       {this, [this, item] { UserItem(*item); }});
}

void heroView::UserItem(const Property_data& item) {
    msglayer.removeAllChildren();
    // Tickets and keys are spent on the screens that they lead to.
    if (item.property_id == ITEM_DRAW_TICKET) {
        leaveFor(VIEW_INGOT_DRAW);
    } else if (item.property_id == ITEM_DIMENSION_KEY) {
        goCheDimen();
    } else {
        DataRobot::shareDataRobot().usestoregood(item.id, {this, &heroView::UserItemFin});
    }
}

void heroView::UserItemFin(const Answer& answer) {
    // A refusal ends here, with the item list as it was. After a success the answer's item data is
    // taken over first, because the refresh on the following line reads the list's new size.
    if (!answer.ok()) return showRefusal(answer);
    takeOverRemainder(answer["property_data"]);
    listView->refreshKeepingPage(gameData.propertyList.size());
    GameKit::playuseitem();
    showItemOutcome(answer);
}

}  // namespace vaskor
