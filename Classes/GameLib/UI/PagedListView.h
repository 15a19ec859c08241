// The game's list: one page of at most twenty rows in a clipped window. A vertical drag scrolls it, a
// sideways swipe turns the page, and the rows of a page slide in from the right. The list takes the drag
// without swallowing it, so the rows still see the touch and take the taps.
//
//     list_ = addPagedList(*this, kListAt);
//     list_->BindSelector(kListSize, heroes_.size(), {this, &View::fillPage});
//
//     void View::fillPage(PagedListView& list, int page) {
//         for (int i : rowsOfPage(page, heroes_.size())) list.addRow(rowOf(i), contentOf(i));
//     }
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common.h"
#include "Paging.h"

namespace vaskor {

class PagedListView;

/// Supplies the rows of a page, which counts from 0. It may call `SetCanRollPage` and `setItemHeight`, but
/// must not show a page itself.
using RowSourceCallback = Callback<PagedListView&, int>;

enum PagedListDirection { LIST_DIRECTION_HORIZONTAL, LIST_DIRECTION_VERTICAL, LIST_DIRECTION_BOTH };

class PagedListView : public Layer {
public:
    /// Placed by its lower left corner; 200 x 200 until it is bound.
    static Ref<PagedListView> create();

    /// The rows of the shown page, or of all pages after `DataBind`. Both lists are empty when the row source
    /// is called.
    std::vector<Ref<Node>> rowItems;
    /// What moves with the row of the same index and is drawn above all rows. Its own position is its offset
    /// from the row's lower left corner. Entries may be null or missing.
    std::vector<Ref<Node>> rowCompanions;

    /// Appends to both lists.
    void addRow(Ref<Node> row, Ref<Node> companion = nullptr);

    /// Loads the sheet that the rows are cut from.
    void loadRes(const std::string& sheet, const std::string& sheetPicture);
    /// The first row of a page lies highest.
    void setAsc() { ascending_ = true; }
    /// The first row of a page lies lowest; this is the default.
    void setDesc() { ascending_ = false; }
    /// 0, the default, takes each row's own height.
    void setItemHeight(float height) { itemHeight_ = height; }
    /// Showing a page allows the swipe unless there is exactly one page. The row source may allow it on one
    /// page too, or forbid it however many pages there are: such a list stays on the page it shows.
    void SetCanRollPage(bool allowed) { canRollPage_ = allowed; }

    /// Shows page 0 of `rowCount` rows, which the source builds a page at a time.
    void BindSelector(Size viewSize, std::size_t rowCount, RowSourceCallback source);
    /// Shows page 0 of ready-made rows.
    void DataBind(Size viewSize, std::vector<Ref<Node>> rows, std::vector<Ref<Node>> companions = {});
    /// Takes a new row count and returns to page 0.
    void refresh(std::size_t rowCount);
    /// Takes a new row count and stays on the page, or on the last one when that page is gone.
    void refreshKeepingPage(std::size_t rowCount);
    void refresh() { ShowList(); }
    /// Shows the current page anew, scrolled to its top.
    void ShowList();
    /// The list shows nothing and takes no touches until a page is shown again.
    void ClearAll();

    int page() const { return page_; }
    int pages() const { return pages_; }

    /// Registers or unregisters the list's own touch handling, as when a child screen covers it.
    void setTouchEventState(bool on);
    /// The same, but lasting: it also holds when the list enters a scene.
    void setTouchEnabled(bool enabled);
    /// Calls `setTouch` on every row that is a button.
    void setRowsTouch(bool on);

    // Scrolling

    Size viewSize() const { return Layer::size(); }
    void setViewSize(Size size) { Layer::setSize(size); }
    void setDirection(PagedListDirection direction) { direction_ = direction; }
    /// Where the content's lower left corner lies in the window.
    Point contentOffset() const;
    void setContentOffset(Point offset, bool animated);

    /// The size of the content, not of the window.
    Size size() const override;
    void setSize(Size size) override;
    /// Children go into the scrolling content, anchored at their lower left corner.
    void addChild(const Ref<Node>& child, int z) override;
    std::optional<Rect> clipRect() const override { return Rect({}, viewSize()); }

    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    /// A row on a page, with the positions that it and its companion had when they were handed over.
    struct Slot {
        Ref<Node> row;
        Ref<Node> companion;
        Point rowOffset;
        Point companionOffset;
    };
    struct Page {
        Ref<Node> layer;
        std::vector<Slot> slots;
    };

    // Pages (PagedListView.cpp)
    void bind(Size viewSize, std::size_t rowCount);
    void discardPages();
    Page buildPage(const std::vector<int>& rowIndexes);
    /// Gives the total height of the rows.
    float slideIn(const Page& page) const;

    // Scrolling (PagedListScrolling.cpp)
    void setContainer(Ref<Node> container);
    /// The offsets that the content may take, widened by a share of the window on every side.
    Rect offsetRange(float slack) const;
    /// Moves the content as far as the bounce zones allow and gives the distance that it went.
    Point scrollBy(Point distance);
    bool inWindow(Point onScreen) const;
    /// False when this move is to be ignored.
    bool lockAxis(const Touch& touch, Point moved);
    bool turnPage();
    void releaseFinger(int id, bool mayCoast);
    void dropTouches();
    void deaccelerateScrolling();
    void relocateContainer();

    RowSourceCallback rowSource_;
    /// Ready-made rows stay in the scene on hidden pages, since leaving it would empty their shadowed labels.
    std::map<int, Page> builtPages_;
    std::string sheetPicture_;
    Size boundSize_{200, 200};
    int page_ = 0;
    int pages_ = 0;
    float itemHeight_ = 0;
    bool ascending_ = false;
    bool canRollPage_ = false;

    /// The moving content; null after `ClearAll`.
    Ref<Node> container_;
    PagedListDirection direction_ = LIST_DIRECTION_BOTH;
    std::vector<int> fingers_;
    /// The last move of the finger; after it lifts, the speed in points per frame.
    Point scrollDistance_;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool axisLocked_ = false;
};

/// Adds a list by its lower left corner, with its rows cut from the list sheet, as most screens have it.
Ref<PagedListView> addPagedList(Node& parent, Point at, int z = 1);

}  // namespace vaskor
