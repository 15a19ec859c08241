// The content of the rows that show another player with their hero.
#pragma once

#include "Common.h"

namespace vaskor {

struct FightingFriend;
struct FriendData;

class friendsListItemCreateor {
public:
    friendsListItemCreateor() = delete;

    /// A friend, with a note when their stamina gift is waiting.
    static Ref<Sprite> getTopSprite(const FriendData& player);
    /// A friend request, with two buttons that are tagged with the player's id.
    static Ref<Sprite> getTopSprite(const FriendData& player, Handler onAccept, Handler onRefuse);
    /// An ally; the icon is tagged with the ally's `id`.
    static Ref<Sprite> getTopSpriteForFightHero(const FightingFriend& ally, Handler onIcon = {});
};

}  // namespace vaskor
