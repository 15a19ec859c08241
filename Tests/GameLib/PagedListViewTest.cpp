#include "PagedListView.h"

#include "GLListSprite.h"
#include "ToolkitTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kWindow{54, 130, 538, 570};
constexpr float kRowHeight = 100;
/// The offset that shows the top of a full page.
constexpr float kTop = 570 - 20 * kRowHeight;

class PagedList : public ToolkitTest {
protected:
    PagedList() {
        list->loadRes("res.list.plist", "res.list.png");
        list->setItemHeight(kRowHeight);
        list->setAsc();
    }

    void bind(std::size_t rowCount) {
        const auto fill = [this, rowCount](PagedListView& filled, int page) {
            pagesAsked.push_back(page);
            for (const int index : rowsOfPage(page, rowCount)) {
                const auto row = GLListSprite::create(kListRow, recorder());
                row->setTag(index);
                const auto text = label("第" + std::to_string(index) + "行", 30);
                text->setPosition({20, 30});
                filled.addRow(row, text);
            }
        };
        list->BindSelector(kWindow.size, rowCount, RowSourceCallback::unbound(fill));
    }

    /// The first move only decides the axis, so the content ends `distance` off to the side.
    static void swipe(float distance) {
        const Point locked{distance < 0 ? 310 : 330, 400};
        stroke({{320, 400}, locked, locked + Point{distance, 0}});
    }

    Point cornerOfRow(std::size_t index) const { return list->rowItems.at(index)->toScreen({}); }
    float offset() const { return list->contentOffset().y; }

    const Ref<PagedListView> list = scene().add(PagedListView::create(), kWindow.origin);
    std::vector<int> pagesAsked;
};

TEST(Paging, CutsRecordsIntoPagesOfTwenty) {
    EXPECT_EQ(pageText(0, 0), "1/0");
    EXPECT_EQ(pageText(0, 20), "1/1");
    EXPECT_EQ(pageText(1, 21), "2/2");
    EXPECT_EQ(rowsOfPage(0, 21).size(), 20u);
    EXPECT_THAT(rowsOfPage(1, 22), ElementsAre(20, 21));
    EXPECT_THAT(rowsOfPage(2, 22), IsEmpty());
}

TEST_F(PagedList, AShortPageSitsAtTheTopInEitherOrder) {
    bind(3);
    wait(1);
    EXPECT_THAT(cornerOfRow(0), IsAt(54, 600));
    EXPECT_THAT(list->rowCompanions[0]->toScreen({}), IsAt(74, 630));

    list->setDesc();
    list->refresh();
    wait(1);
    EXPECT_THAT(cornerOfRow(0), IsAt(54, 400));
    EXPECT_THAT(cornerOfRow(2), IsAt(54, 600));
}

TEST_F(PagedList, RowsSlideInFromTheTopDown) {
    bind(20);
    wait(0.15);
    EXPECT_THAT(cornerOfRow(0), IsAt(54 + 20, 600));
    EXPECT_THAT(cornerOfRow(5), IsAt(54 + 480, 100));
    wait(0.05);
    EXPECT_THAT(cornerOfRow(0), IsAt(54 - 20, 600));
    EXPECT_THAT(list->rowCompanions[0]->toScreen({}), IsAt(54, 630));
}

TEST_F(PagedList, ADragScrollsAndATapReachesTheRow) {
    bind(20);
    wait(1);
    tap(300, 550);
    // The lower left and upper right corners of the window drag like the rest of it.
    finger().began({56, 132});
    finger().moved({56, 332});
    finger().cancelled();
    finger().began({590, 598});
    finger().moved({590, 698});
    finger().cancelled();
    EXPECT_EQ(offset(), kTop + 300);
    tap(300, 550);
    tap(300, 750);
    EXPECT_THAT(tapped, ElementsAre(1, 4));

    stroke({{300, 120}, {300, 400}});
    EXPECT_EQ(offset(), kTop + 300);
}

TEST_F(PagedList, DragsAndClipsWhereItReallyIsOnTheScreen) {
    scene().add(make<Node>(), {0, 200})->add(list);
    bind(20);
    wait(1);
    EXPECT_EQ(list->toScreenTransform().apply(*list->clipRect()), Rect(54, 330, 538, 570));
    stroke({{300, 200}, {300, 300}});
    EXPECT_EQ(offset(), kTop);
    stroke({{300, 800}, {300, 850}});
    EXPECT_EQ(offset(), kTop + 50);
}

TEST_F(PagedList, AFlickCoastsFromAtMost35PointsPerFrameAndComesToRest) {
    bind(20);
    stroke({{300, 200}, {300, 300}});
    step();
    EXPECT_FLOAT_EQ(offset(), kTop + 100 + 35);
    step();
    EXPECT_FLOAT_EQ(offset(), kTop + 100 + 35 + 33.25f);
    wait(1);
    EXPECT_NEAR(offset(), kTop + 100 + 627, 1);
    const float resting = offset();
    wait(1);
    EXPECT_EQ(offset(), resting);
}

TEST_F(PagedList, APullBeyondTheEndStopsAtAFifthOfTheWindowAndGlidesBack) {
    bind(20);
    stroke({{300, 600}, {300, 200}});
    EXPECT_FLOAT_EQ(offset(), kTop - 114);
    step(2);
    const float before = offset();
    wait(0.1);
    EXPECT_NEAR(offset() - before, 40, 0.1);

    // A tap on the way does not leave it hanging.
    stroke({{300, 400}});
    wait(1);
    EXPECT_EQ(offset(), kTop);
}

TEST_F(PagedList, ShowingAPageEndsTheCoastOfTheOneBefore) {
    bind(20);
    EXPECT_TRUE(logged("list: page 1 of 1"));
    stroke({{300, 200}, {300, 300}});
    EXPECT_TRUE(logged("list: touch began at (300, 200)"));
    EXPECT_TRUE(logged("list: touch ended"));
    step(2);
    list->refresh();
    wait(1);
    EXPECT_EQ(offset(), kTop);
}

// Each of these once left the content beyond its end or off to the side, or the list deaf to the next drag.
TEST_F(PagedList, NoTouchLeavesTheContentOutOfPlace) {
    bind(41);
    // A finger that lands while the content coasts beyond its end, and lifts without moving.
    list->setContentOffset({0, -600}, false);
    stroke({{300, 200}, {300, 240}});
    while (offset() <= 0) step();
    tap(300, 400);
    wait(1);
    EXPECT_EQ(offset(), 0);

    // A drag while the content glides back follows the finger, not the glide.
    list->setContentOffset({0, kTop}, true);
    step(10);
    finger().began({300, 200});
    finger().moved({300, 250});
    const float dragged = offset();
    step(10);
    EXPECT_EQ(offset(), dragged);
    finger().cancelled();

    // A swipe that is cancelled, and a lift that the hidden list does not see.
    finger().began({320, 400});
    finger().moved({330, 400});
    finger().moved({380, 400});
    ASSERT_EQ(list->contentOffset().x, 50);
    finger().cancelled();
    wait(1);
    EXPECT_THAT(pagesAsked, ElementsAre(0));
    EXPECT_EQ(list->contentOffset().x, 0);

    finger().began({300, 200});
    list->setVisible(false);
    finger().ended({300, 200});
    list->setVisible(true);
    const float before = offset();
    stroke({{300, 200}, {300, 300}});
    EXPECT_EQ(offset(), before + 100);
}

// A list switched off hears no more of the finger that holds it, so it lets go of the content there and then.
TEST_F(PagedList, SwitchedOffUnderAFingerItPutsTheContentBack) {
    bind(41);
    finger().began({320, 400});
    finger().moved({330, 400});
    finger().moved({380, 400});
    ASSERT_EQ(list->contentOffset().x, 50);
    list->setTouchEnabled(false);
    finger().ended({380, 400});
    EXPECT_EQ(list->contentOffset().x, 0);

    list->setTouchEnabled(true);
    finger().began({300, 400});
    finger().moved({300, 350});
    ASSERT_EQ(offset(), kTop - 50);
    list->setTouchEnabled(false);
    finger().ended({300, 350});
    wait(1);
    EXPECT_EQ(offset(), kTop);
}

// Its rows refuse such touches too; a swipe over what covers the screen once turned its page.
TEST_F(PagedList, UnderAHiddenAncestorTakesNoDrag) {
    bind(41);
    scene().setVisible(false);
    swipe(-100);
    stroke({{300, 200}, {300, 300}});
    scene().setVisible(true);
    EXPECT_THAT(pagesAsked, ElementsAre(0));
    EXPECT_EQ(offset(), kTop);
}

TEST_F(PagedList, ASwipeOf70PointsTurnsThePageAndWrapsAround) {
    bind(41);
    swipe(69);
    wait(1);
    EXPECT_THAT(list->contentOffset(), IsAt(0, kTop));
    for (const float distance : {70, -70, -70}) swipe(distance);
    EXPECT_THAT(pagesAsked, ElementsAre(0, 2, 0, 1));
    wait(1);
    tap(300, 650);
    EXPECT_THAT(tapped, ElementsAre(20));

    list->refresh();
    list->refresh(41);
    EXPECT_THAT(pagesAsked, ElementsAre(0, 2, 0, 1, 1, 0));
}

// One page forbids the swipe until the source allows it; a source can forbid it on any number of pages, and
// showing a page allows it again.
TEST_F(PagedList, TurnsOnlyWhereAllowed) {
    bind(20);
    swipe(-100);
    list->SetCanRollPage(true);
    swipe(-100);
    EXPECT_THAT(pagesAsked, ElementsAre(0, 0));

    bind(41);
    list->SetCanRollPage(false);
    swipe(-100);
    swipe(100);
    EXPECT_THAT(pagesAsked, ElementsAre(0, 0, 0));
    list->refresh();
    swipe(-100);
    EXPECT_THAT(pagesAsked, ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(PagedList, ASecondFingerEndsTheDrag) {
    bind(20);
    finger().began({300, 200}, 0);
    finger().began({400, 200}, 1);
    finger().ended({400, 200}, 1);
    finger().moved({300, 300}, 0);
    finger().ended({300, 300}, 0);
    EXPECT_EQ(offset(), kTop);
    stroke({{300, 200}, {300, 300}});
    EXPECT_EQ(offset(), kTop + 100);
}

TEST_F(PagedList, TakesNoTouchesWhileSwitchedOffOrCleared) {
    bind(20);
    wait(1);
    finger().began({300, 200});
    list->setTouchEventState(false);
    list->setRowsTouch(false);
    finger().ended({300, 200});
    stroke({{300, 200}, {300, 300}});
    EXPECT_EQ(offset(), kTop);
    list->setTouchEventState(true);
    stroke({{300, 200}, {300, 300}});
    EXPECT_EQ(offset(), kTop + 100);

    list->ClearAll();
    stroke({{300, 200}, {300, 300}});
    EXPECT_FALSE(shows("第1行"));
    EXPECT_THAT(tapped, IsEmpty());
    list->refresh();
    expect("第1行");
}

TEST_F(PagedList, ReadyMadeRowsComeBackWholeAndInPlace) {
    std::vector<Ref<Node>> rows;
    while (rows.size() < 21) rows.push_back(GLListSprite::create(kListRow, recorder()));
    rows[0]->setPosition({0, 5});
    rows[20]->setTag(20);
    list->DataBind(kWindow.size, rows, {shadowLabel("首行", 30)});

    swipe(-70);
    wait(1);
    EXPECT_FALSE(shows("首行"));
    tap(300, 650);
    tap(300, 450);
    EXPECT_THAT(tapped, ElementsAre(20));

    swipe(-70);
    list->refresh();
    wait(1);
    EXPECT_TRUE(shows("首行"));
    EXPECT_THAT(cornerOfRow(0), IsAt(54, 605));
}

}  // namespace
}  // namespace vaskor
