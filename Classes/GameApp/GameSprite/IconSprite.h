// The hero icon: the hero's portrait in the frame of their element. See TapIcon.h for its touches.
#pragma once

#include <string>

#include "CardFace.h"
#include "TapIcon.h"

namespace vaskor {

class IconSprite : public TapIcon {
public:
    IconSprite();

    static Ref<IconSprite> create(const std::string& filesign, const std::string& element,
                                  Handler handler = {});
    /// The same under the fragment mask.
    static Ref<IconSprite> createChip(const std::string& filesign, const std::string& element,
                                      Handler handler = {});
    /// One of the player's heroes, whose portrait is looked up by id in the hero list. Only this form
    /// remembers the hero for the getters.
    static Ref<IconSprite> create(const HeroData& hero, Handler handler = {});

    int geticonid() const { return heroId_; }
    /// All that a card of the same hero needs.
    const CardFace& face() const { return face_; }
    int getbreak_level_times() const { return face_.breaks; }
    const std::string& getuncommon() const { return face_.rarity; }
    const std::string& gettype() const { return face_.type; }
    const std::string& getshortname() const { return face_.name; }
    const std::string& getfive_e() const { return face_.element; }

private:
    static Ref<IconSprite> framed(const std::string& portrait, const std::string& element, Handler handler);

    int heroId_ = 0;
    CardFace face_;
};

}  // namespace vaskor
