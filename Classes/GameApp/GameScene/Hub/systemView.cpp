/*
 * Builds the system menu's list and sends a tap on to a screen or to the Java side. systemItem
 * ties a caption to a view id, and the row's tag carries the table index from
 * pullScrollViewDataForsystem to MenuItemSel. The table's order can therefore change without a
 * change to the handler.
 */
#include "systemView.h"

#include <optional>

#include "GLListSprite.h"
#include "GLSys.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

constexpr float kCaptionX = 271;

struct MenuRow {
    const char* caption;
    /// None for the forum, which the Java side shows.
    std::optional<int> viewId;
};

constexpr MenuRow systemItem[] = {
    {"系统-图鉴.png", VIEW_HANDBOOK},
    {"系统-系统设置.png", VIEW_SETTINGS},
    {"系统-游戏论坛.png", std::nullopt},
    {"系统-帮助.png", VIEW_HELP},
};

}  // namespace

Ref<systemView> systemView::create() {
    return makeScreen<systemView>(VIEW_SYSTEM);
}

bool systemView::GetIn() {
    createInfo("系统title.png", backTo(VIEW_MAIN));
    setbelowMenuVisible(true);
    addList(std::size(systemItem), FirstRow::Highest, {this, &systemView::pullScrollViewDataForsystem});
    return true;
}

void systemView::pullScrollViewDataForsystem(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, std::size(systemItem))) {
        const auto row = GLListSprite::create(kListRow, {this, &systemView::MenuItemSel});
        row->setTag(index);
        const auto caption = picture(systemItem[index].caption);
        caption->setPosition(Point{kCaptionX, kCaptionY} - caption->centre());
        list.addRow(row, caption);
    }
}

void systemView::MenuItemSel(Node& row) {
    // The condition asks whether an id is present, not whether it is nonzero, so a view id of 0
    // would still open its screen.
    if (const auto viewId = systemItem[row.tag()].viewId) {
        goTo(*viewId);
    } else {
        gotoBBS();
    }
}

void systemView::gotoBBS() {
    // "()V" is the JNI signature of a method without arguments or result; the Java method has to
    // match both the name and the signature.
    GLSys::callActivity("gotoBBS", "()V");
}

}  // namespace vaskor
