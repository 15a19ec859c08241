// The base of the lists of areas and of stages ("dups"), on the battlefield and in the exploration. They
// differ in their row pictures, a few positions and what a tap does:
//
//     bool View::GetIn() {
//         createInfo("示例title.png", backTo(VIEW_MAIN));
//         addList(areas.size());
//         return true;
//     }
//
//     void View::addRow(int index) {
//         const DupMainItem& area = *areas[index];
//         list->addRow(stateRow(kListRow, area.state, index, {this, &View::onArea}), nameLabel(area.name));
//     }
#pragma once

#include <string>
#include <string_view>

#include "DupItem.h"
#include "GLListSprite.h"
#include "GlobalView.h"
#include "PagedListView.h"

namespace vaskor {

class DupListView : public GlobalView {
public:
    void GetOut() override;

    // Hides the screen and makes it deaf while its successor lies above it, and brings it back.
    void closedViewEnabled() { setAwake(false); }
    void openViewEnabled() { setAwake(true); }

protected:
    // Where the badge and the name begin in a row without an icon.
    static constexpr float kRowMargin = 20;

    // How a stage row tells what the stage asks of the player. The points are the texts' left middles.
    struct StageTerms {
        std::string_view costName;  // "体力" gives "体力:5"
        Color costColor;
        Point costAt;
        Point levelAt;  // of "需要等级:15", which takes the cost's place on a locked stage
        // The elite stages write their names plain; the cost and the level needed take the name's kind.
        bool shadowedName = true;
    };

    // Whether a sideways swipe turns the page of a list of more than twenty rows. An area list keeps to its
    // first page; some stage lists turn.
    enum class PageTurn { Off, ByCount };

    // Adds `list` and shows its first page. The first row lies lowest.
    void addList(std::size_t rowCount, PageTurn turn);
    // Hands `list` the row of that index and its companion.
    virtual void addRow(int index) = 0;

    // A row that carries the badge of a StageState.
    static Ref<GLListSprite> stateRow(const ButtonArt& art, int state, int tag, Handler handler,
                                      float left = kRowMargin);
    // The same, but a locked one is disabled and takes no touch.
    static Ref<GLListSprite> lockableRow(const ButtonArt& art, int state, int tag, Handler handler);
    // The name at its place in a row; it can be the row's whole companion.
    static Ref<Node> nameLabel(const std::string& name, float left = kRowMargin, bool shadowed = true);
    // The companion of a stage row: the name, and the cost or the level needed.
    static Ref<Node> stageContent(const DupItem& stage, const StageTerms& terms, float left = kRowMargin);

    Ref<PagedListView> list;

private:
    void fillPage(PagedListView& pages, int page);
    void setAwake(bool awake);

    std::size_t rowCount_ = 0;
    PageTurn turn_ = PageTurn::Off;
};

}  // namespace vaskor
