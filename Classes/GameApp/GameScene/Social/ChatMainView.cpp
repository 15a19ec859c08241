/*
 * Builds the hub from one table, in which each row gives a button its target, pictures, place and
 * news flag. A tap finds its row again through the button's tag.
 */
#include "ChatMainView.h"

#include "GameData.h"
#include "GameKit.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kBadgeOffset{70, 120};
constexpr int kBadgeZ = 10;

struct Door {
    SocialButton tag;
    int viewId;
    ButtonArt art;
    Point at;
    bool GameData::*hasNews;
};

// The rows must keep the order of SocialButton, because MenuSel uses the tag as an index:
// SOCIAL_BUTTON_ADD is 2 and so needs the third row.
constexpr Door kDoors[] = {
    {SOCIAL_BUTTON_FRIENDS,
     VIEW_FRIENDS,
     {"社交-好友列表按钮1.png", "社交-好友列表按钮2.png"},
     {183, 569},
     &GameData::new_phy},
    {SOCIAL_BUTTON_CHAT,
     VIEW_CHAT,
     {"社交-聊天按钮1.png", "社交-聊天按钮2.png"},
     {469, 569},
     &GameData::new_chat},
    {SOCIAL_BUTTON_ADD,
     VIEW_FRIEND_ADD,
     {"社交-添加好友按钮1.png", "社交-添加好友按钮2.png"},
     {183, 287},
     &GameData::new_friend},
    {SOCIAL_BUTTON_GIFTS,
     VIEW_STONE_RECEIVED,
     {"社交-赠送按钮1.png", "社交-赠送按钮2.png"},
     {469, 287},
     &GameData::new_stone},
};

}  // namespace

Ref<ChatMainView> ChatMainView::create() {
    return makeScreen<ChatMainView>(VIEW_SOCIAL);
}

bool ChatMainView::GetIn() {
    createInfo("社交title.png", {"返回按钮1.png", "返回按钮1.png", {this, &ChatMainView::returnSel}});
    loadSheet("res.friend");
    const auto menu = addMenu(*this);
    for (const Door& door : kDoors) {
        menu->add(button(door.art, {this, &ChatMainView::MenuSel}), {.at = door.at, .tag = door.tag});
        // The badge goes on the screen and not into the menu, at the door's own point plus the
        // offset: {183, 569} gives {253, 689}.
        if (gameData.*door.hasNews)
            add(picture("新提示.png"), door.at + kBadgeOffset, kBadgeZ)->run(blinking(0.6f, 0.3f));
    }
    return true;
}

void ChatMainView::MenuSel(Node& sender) {
    GameKit::playClickSound();
    const Door& door = kDoors[sender.tag()];
    // Cleared before leaving, so a hub built later shows no badge here unless the flag has been
    // set again.
    gameData.*door.hasNews = false;
    goTo(door.viewId);
}

void ChatMainView::returnSel() {
    goTo(VIEW_MAIN);
}

}  // namespace vaskor
