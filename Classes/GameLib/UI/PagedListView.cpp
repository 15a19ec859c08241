// The paging half of the list: binding, building a page and sliding it in.
#include "PagedListView.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "GLRes.h"
#include "GLSpriteBatchNode.h"
#include "TapButton.h"

namespace vaskor {
namespace {

constexpr float kSlideFromX = 480;
constexpr float kSlideSwingX = 20;
constexpr float kSlideStagger = 0.03f;
constexpr int kCompanionZ = 1;

void slideTo(Node& node, Point home, float delay) {
    node.stopActions();
    node.setPosition(home + Point{kSlideFromX, 0});
    node.run(act::sequence({
        act::delay(delay),
        act::moveTo(0.15f, home + Point{kSlideSwingX, 0}),
        act::moveTo(0.05f, home - Point{kSlideSwingX, 0}),
        act::moveTo(0.05f, home),
    }));
}

std::vector<int> allIndexes(std::size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

}  // namespace

Ref<PagedListView> PagedListView::create() {
    auto list = make<PagedListView>();
    list->setViewSize(list->boundSize_);
    list->setContainer(make<Node>());
    return list;
}

void PagedListView::addRow(Ref<Node> row, Ref<Node> companion) {
    rowCompanions.resize(rowItems.size());
    rowItems.push_back(std::move(row));
    rowCompanions.push_back(std::move(companion));
}

void PagedListView::loadRes(const std::string& sheet, const std::string& sheetPicture) {
    GLRes::loadPlist(sheet, sheetPicture);
    sheetPicture_ = sheetPicture;
}

void PagedListView::BindSelector(Size viewSize, std::size_t rowCount, RowSourceCallback source) {
    rowSource_ = std::move(source);
    rowItems.clear();
    rowCompanions.clear();
    bind(viewSize, rowCount);
}

void PagedListView::DataBind(Size viewSize, std::vector<Ref<Node>> rows, std::vector<Ref<Node>> companions) {
    rowSource_ = nullptr;
    rowItems = std::move(rows);
    rowCompanions = std::move(companions);
    bind(viewSize, rowItems.size());
}

void PagedListView::bind(Size viewSize, std::size_t rowCount) {
    boundSize_ = viewSize;
    ClearAll();
    refresh(rowCount);
}

void PagedListView::refresh(std::size_t rowCount) {
    pages_ = pageCount(rowCount);
    page_ = 0;
    ShowList();
}

void PagedListView::refreshKeepingPage(std::size_t rowCount) {
    pages_ = pageCount(rowCount);
    page_ = std::max(std::min(page_, pages_ - 1), 0);
    ShowList();
}

void PagedListView::ShowList() {
    if (rowSource_ || !container_) {
        discardPages();
        setContainer(make<Node>());
    }
    dropTouches();
    if (page_ < 0) page_ = std::max(pages_ - 1, 0);
    if (page_ >= pages_) page_ = 0;
    canRollPage_ = pages_ != 1;
    log("list: page {} of {}", page_ + 1, pages_);

    if (rowSource_) {
        rowItems.clear();
        rowCompanions.clear();
        rowSource_(*this, page_);
        // The source may have closed its screen, and with it this list.
        if (!container_) return;
    }
    if (!builtPages_.contains(page_)) {
        builtPages_[page_] =
            buildPage(rowSource_ ? allIndexes(rowItems.size()) : rowsOfPage(page_, rowItems.size()));
    }
    for (const auto& [index, built] : builtPages_) built.layer->setVisible(index == page_);

    const Page& shownPage = builtPages_[page_];
    const float rowsHeight = slideIn(shownPage);
    const float contentHeight = std::max(boundSize_.height, rowsHeight);
    shownPage.layer->setSize({boundSize_.width, rowsHeight});
    shownPage.layer->setPosition({0, contentHeight - rowsHeight});
    setViewSize(boundSize_);
    setSize({boundSize_.width, contentHeight});
    setContentOffset({0, boundSize_.height - contentHeight}, false);
    setDirection(LIST_DIRECTION_VERTICAL);
}

void PagedListView::ClearAll() {
    discardPages();
    dropTouches();
    setContainer(nullptr);
}

void PagedListView::setRowsTouch(bool on) {
    for (const auto& row : rowItems) {
        if (const auto button = std::dynamic_pointer_cast<TapButton>(row)) button->setTouch(on);
    }
}

// The nodes get their own positions back, so that an owner can hand the same ones over again.
void PagedListView::discardPages() {
    for (const auto& [index, built] : std::exchange(builtPages_, {})) {
        built.layer->removeFromParent();
        for (const Slot& slot : built.slots) {
            slot.row->setPosition(slot.rowOffset);
            if (slot.companion) slot.companion->setPosition(slot.companionOffset);
        }
    }
}

PagedListView::Page PagedListView::buildPage(const std::vector<int>& rowIndexes) {
    Page built{make<Node>(), {}};
    const auto batch = built.layer->add(GLSpriteBatchNode::createWithDataFile(sheetPicture_));
    for (const std::size_t index : rowIndexes) {
        const auto row = batch->add(rowItems[index], {.anchor = kLowerLeft});
        if (!row) continue;
        const auto companion = index < rowCompanions.size() ? rowCompanions[index] : nullptr;
        built.layer->add(companion, {.z = kCompanionZ, .anchor = kLowerLeft});
        built.slots.push_back({row, companion, row->position(), companion ? companion->position() : Point{}});
    }
    container_->add(built.layer);
    return built;
}

float PagedListView::slideIn(const Page& page) const {
    const int count = static_cast<int>(page.slots.size());
    float total = 0;
    for (int place = 0; place < count; ++place) {
        const Slot& slot = page.slots[place];
        const float height = itemHeight_ != 0 ? itemHeight_ : slot.row->bounds().size.height;
        const int level = ascending_ ? count - 1 - place : place;
        const Point home{0, level * height + slot.rowOffset.y};
        // In either order the highest row starts first.
        const float delay = kSlideStagger * (ascending_ ? place : count - place);
        slideTo(*slot.row, home, delay);
        if (slot.companion) slideTo(*slot.companion, home + slot.companionOffset, delay);
        total += height;
    }
    return total;
}

Ref<PagedListView> addPagedList(Node& parent, Point at, int z) {
    auto list = parent.add(PagedListView::create(), at, z);
    list->loadRes("res.list.plist", "res.list.png");
    return list;
}

}  // namespace vaskor
