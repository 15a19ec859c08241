/*
 * Puts up a frame with a back button, then a list of bare rows over it. Both bag screens share
 * this code and differ only in the view id they are created with.
 */
#include "BlankListView.h"

#include <algorithm>

#include "GLListSprite.h"
#include "GameKit.h"
#include "PagedListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFrameAt{322, 445};
constexpr Point kBackButtonInFrame{115, 645};
constexpr int kBackButtonTag = 20083;
constexpr Rect kListArea{54, 130, 538, 570};
constexpr std::size_t kRowCount = 30;

}  // namespace

bool BlankListView::GetIn() {
    addFrame();
    addRows();
    return true;
}

void BlankListView::addFrame() {
    const auto frame = add(picture("大框.png"), kFrameAt);
    addMenu(*frame, 2)->add(button(kBackButton, {this, &BlankListView::returnSel}),
                            {.at = kBackButtonInFrame, .tag = kBackButtonTag});
}

void BlankListView::addRows() {
    const auto list = add(PagedListView::create(), kListArea.origin, 1);
    list->loadRes("list.plist", "list.png");
    // The vector starts with thirty null references, and the generator below replaces each one
    // with a row of its own.
    std::vector<Ref<Node>> rows(kRowCount);
    std::ranges::generate(rows, [] {
        auto row = GLListSprite::create(kListRow.normal);
        row->setListRect(kListArea);
        return row;
    });
    // The rows are handed over by move, so the local vector must not be used afterwards.
    list->DataBind(kListArea.size, std::move(rows));
}

void BlankListView::returnSel() {
    goTo(VIEW_BAG);
    GameKit::playClickSound();
}

}  // namespace vaskor
