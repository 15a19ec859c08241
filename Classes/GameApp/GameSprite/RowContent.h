// What the row builders (`HeroListItemCreateor` and its siblings) share. A builder gives a row's content: a
// sprite without picture or size, never null, which the list lays over the row as its companion.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class PagedListView;
class TapIcon;

/// The colour of the names of things, as opposed to those of heroes and players.
inline constexpr Color kItemNameColor{0, 228, 255};

/// The start of the row of an item or an offer: its title over a wrapped description. Loads the list sheet.
Ref<Sprite> describedContent(const std::string& title, Point titleAt, const std::string& description,
                             Point descriptionAt);

/// "Lv" and the level in digit pictures, over the upper edge of the row's icon.
void addLevelDigits(Node& content, int level);
/// The digit pictures alone, the first of them centred on `at`.
void addLevelNumber(Node& content, int level, Point at);

/// Adds the icon, tagged `tag`, in a holder tagged TAG_ROW_ICON, with its lower left corner at (0, `y`).
void addRowIcon(Node& content, const Ref<TapIcon>& icon, int tag, float y = 13);
/// The icon that `addRowIcon` added, or null.
Ref<TapIcon> rowIconOf(const Node& content);

/// Switches the icons of the list's rows.
void setRowIconsTouch(const PagedListView& list, bool on);
/// Switches the rows, their icons and the list itself, as when a child screen covers the list.
void setListTouch(PagedListView& list, bool on);

}  // namespace vaskor
