/*
 * Holds the parts that the row builders share and the switches for the touches of finished rows.
 * `addRowIcon` and `rowIconOf` belong together: the first nests the icon in a holder with a fixed
 * tag, the second finds the holder by that tag and takes its first child. `setRowIconsTouch`
 * relies on this to reach the icon in each row's content.
 */
#include "RowContent.h"

#include <algorithm>
#include <cmath>

#include "PagedListView.h"
#include "Sheets.h"
#include "Tags.h"
#include "TapIcon.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr TextBox kDescriptionBox{{300, 67}, Align::Left, VerticalAlign::Centre};
constexpr Point kLevelMarkAt{60, 95};
constexpr Point kFirstDigitAt{78, 95};
/// Digits overlap by this much, except after the narrow 1.
constexpr float kDigitOverlap = 3;

}  // namespace

Ref<Sprite> describedContent(const std::string& title, Point titleAt, const std::string& description,
                             Point descriptionAt) {
    loadSheet("res.list");
    auto content = make<Sprite>();
    content->add(shadowLabel(title, 31, kItemNameColor, kMiddleLeft), titleAt);
    content->add(shadowLabel(description, 21, kDescriptionBox, kWhite, kLowerLeft), descriptionAt);
    return content;
}

void addLevelDigits(Node& content, int level) {
    content.add(picture("等级字符Lv.png"), kLevelMarkAt);
    addLevelNumber(content, level, kFirstDigitAt);
}

void addLevelNumber(Node& content, int level, Point at) {
    // A negative level is shown as 0, since a minus sign would ask for a digit picture of that
    // name.
    for (const char digit : std::to_string(std::max(level, 0))) {
        const auto shown = content.add(picture(fmt::format("等级字符{}.png", digit)), at);
        // For level 12 at x 78, with pictures 14.6 wide, the 1 moves x by the full 14 to 92, and
        // the 2 would move it by 11.
        at.x += std::trunc(shown->width()) - (digit == '1' ? 0 : kDigitOverlap);
    }
}

void addRowIcon(Node& content, const Ref<TapIcon>& icon, int tag, float y) {
    // An icon whose centre is (45, 45), with `y` at 13, has its holder at (45, 58).
    const auto holder =
        content.add(make<Sprite>(), {.at = icon->centre() + Point{0, y}, .tag = TAG_ROW_ICON});
    // The icon's own tag is the caller's id and differs from row to row, which is why the fixed
    // tag sits on the holder.
    holder->add(icon, {.tag = tag});
}

Ref<TapIcon> rowIconOf(const Node& content) {
    const auto holder = content.childByTag(TAG_ROW_ICON);
    if (!holder || holder->children().empty()) return nullptr;
    return std::dynamic_pointer_cast<TapIcon>(holder->children().front());
}

void setRowIconsTouch(const PagedListView& list, bool on) {
    for (const auto& content : list.rowCompanions) {
        // Rows without content or without an icon are passed over.
        if (const auto icon = content ? rowIconOf(*content) : nullptr) icon->setTouch(on);
    }
}

void setListTouch(PagedListView& list, bool on) {
    list.setRowsTouch(on);
    setRowIconsTouch(list, on);
    list.setTouchEventState(on);
}

}  // namespace vaskor
