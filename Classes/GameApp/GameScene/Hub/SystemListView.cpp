#include "SystemListView.h"

#include "Sheets.h"

namespace vaskor {
namespace {

constexpr Rect kListArea{54, 130, 538, 570};

}  // namespace

void SystemListView::addList(std::size_t rowCount, FirstRow firstRow, RowSourceCallback source) {
    loadSheet("res.system");
    const auto list = add(PagedListView::create(), kListArea.origin, 1);
    if (firstRow == FirstRow::Highest) list->setAsc();
    list->loadRes("res.list.plist", "res.list.png");
    list->BindSelector(kListArea.size, rowCount, std::move(source));
}

}  // namespace vaskor
