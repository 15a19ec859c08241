#include "bagView.h"

#include "GameKit.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "Widgets.h"
#include "ZOrders.h"

namespace vaskor {
namespace {

struct Entry {
    const char* pictureStem;
    Point at;
    Ref<GlobalView> (*open)();
};

// A button's tag is its index.
constexpr Entry kEntries[] = {
    {"背包-英雄按钮", {169, 617}, [] { return Routes::createBagList(BAG_LIST_HEROES); }},
    {"背包-出售英雄按钮", {469, 617}, [] { return Routes::create(VIEW_HERO_SELL); }},
    {"背包-装备按钮", {169, 425}, [] { return Routes::createBagList(BAG_LIST_EQUIPMENT); }},
    {"背包-出售装备按钮", {469, 425}, [] { return Routes::create(VIEW_EQUIP_SELL); }},
    {"背包-道具按钮", {169, 233}, [] { return Routes::createBagList(BAG_LIST_ITEMS); }},
    {"背包-碎片按钮", {469, 233}, [] { return Routes::create(VIEW_FRAGMENTS); }},
};

// In the order of HeroSortKind, from the top down.
constexpr const char* kSortPictureStems[] = {"按英雄名",     "按英雄职业",   "按获得时间",  "按总能力升序",
                                             "按总能力降序", "按稀有度升序", "按稀有度降序"};
constexpr Point kFirstSortButtonAt{447, 703.5};
constexpr Point kSortButtonStep{0, -80};

// Tags the button with its place in the menu.
void appendButton(Menu& menu, const std::string& pictureStem, Point at, const Handler& handler) {
    const int tag = static_cast<int>(menu.children().size());
    menu.add(button(pictureStem + "1.png", pictureStem + "2.png", handler), {.at = at, .tag = tag});
}

}  // namespace

Ref<bagView> bagView::create() {
    return makeScreen<bagView>(VIEW_BAG);
}

bool bagView::GetIn() {
    createInfo("背包title.png");
    GameKit::playInBag();
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    loadSheet("res.bag");
    // No way back that an earlier screen has left survives a visit to the bag.
    clearReturnPaths();

    const auto menu = addMenu(*this);
    for (const Entry& entry : kEntries)
        appendButton(*menu, entry.pictureStem, entry.at, {this, &bagView::MenuItemSel});
    return true;
}

void bagView::onEnter() {
    GlobalView::onEnter();
    hubOnEntry();
}

void bagView::MenuItemSel(Node& sender) {
    GameKit::playClickSound();
    if (sender.tag() < 0 || sender.tag() >= std::ssize(kEntries)) return GetOut();
    // A screen that cannot be built leaves the bag in place, so the content is never left empty.
    replaceWith(kEntries[sender.tag()].open());
}

void bagView::sortScrollViewMenu(const Handler& handler) {
    loadSheet("res.bag");
    const auto popup = _MainFrameView.add(make<GLModeLayer>(), {.z = Z_HUB_POPUP, .tag = TAG_HUB_POPUP});
    popup->IsClearMySelf();

    const auto menu = popup->addSubMenu();
    Point at = kFirstSortButtonAt;
    for (const char* stem : kSortPictureStems) {
        appendButton(*menu, stem, at, handler);
        at = at + kSortButtonStep;
    }
}

void bagView::closeSortMenu() {
    _MainFrameView.removeChildByTag(TAG_HUB_POPUP);
}

}  // namespace vaskor
