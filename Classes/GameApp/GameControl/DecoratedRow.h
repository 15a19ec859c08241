// The base of the ready-made list rows: the row frame in three looks, each carrying the same decoration in
// its own tint, so that the whole row changes when it is pressed or disabled.
//
// No `create` of these rows gives null; a missing picture leaves its place empty. Handlers are called with
// the row, which carries its record as a tag or as user data: `row->setUserData(hero)`. A row without a
// handler only shows and may be the face of a menu item.
#pragma once

#include <functional>
#include <string>

#include "GLItem.h"

namespace vaskor {

/// The third figure of a hero row: the leadership cost or the sale price.
enum HeroListStyle { HERO_LIST_STYLE_MAGIC = 0, HERO_LIST_STYLE_PRICE = 1 };
/// Whether an equipment row has a coin for its price.
enum equipListStyle { EQUIP_LIST_STYLE_PLAIN = 0, EQUIP_LIST_STYLE_PRICE = 1 };

class DecoratedRow : public GLItem {
protected:
    /// Dresses one look of the row. `tint` ends the names of its pictures: 1 at rest, 2 lit, 3 disabled.
    using Decoration = std::function<void(Node& look, int tint)>;

    /// The stat icons, the type badge and the stars of a hero.
    static Decoration heroDecoration(const std::string& type, const std::string& rarity,
                                     const std::string& element, HeroListStyle style);
    static Decoration equipDecoration(equipListStyle style);
    /// The icon frame of the element, `iconY` above the row's lower edge, and the name plate.
    static Decoration playerDecoration(const std::string& element, float iconY = 11.5f);

    /// The decoration may be empty.
    void build(const Decoration& decorate, Handler handler);
    /// With the look at rest only, and without a handler.
    void buildStill(const Decoration& decorate);
};

}  // namespace vaskor
