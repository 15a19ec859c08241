// The base of the two lists of the team-boss feature. The server has no such feature, so both draw the
// player's own heroes with placeholder values.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;
struct HeroData;

class BossRosterView : public GlobalView {
protected:
    // Draws the frame and the list, of which only the first page can be seen.
    void addRoster(const std::string& title, const NavButton& back);
    virtual void addRow(PagedListView& list, const HeroData& hero) = 0;

    // The start of a row's companion: the icon, tagged with the hero's id, and the plank with the level and
    // the time, which takes the kind of the row's other texts. Each list writes the name in its own way at
    // kNameAt.
    static Ref<Node> rowContent(const HeroData& hero, std::string_view plank, bool shadowed,
                                Handler onIcon = {});
    static constexpr Point kNameAt{195, 76};

private:
    void fillPage(PagedListView& list, int page);
};

}  // namespace vaskor
