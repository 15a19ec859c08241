/*
 * Builds what the stone screens have in common, above all a friend's row in two layers: a list row
 * that takes no touches, and a companion node with the icon and the board. The caller's
 * `FriendBoard` sets the board's picture and the places on it, and the returned nodes let the
 * caller add more to a row already in the list.
 */
#include "StoneRows.h"

#include <fmt/core.h>

#include "GLListSprite.h"
#include "GameData.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kIconAt{65, 68};
// Where the rows take touches, wider than the giving list's own window.
constexpr Rect kTouchArea{54, 130, 538, 410};
constexpr float kNameX = 25;
constexpr float kLevelX = 300;
constexpr float kTextSize = 26;

}  // namespace

NavButton plainBackButton(Handler handler) {
    return {"返回按钮1.png", "返回按钮1.png", std::move(handler)};
}

std::array<int, 3> wishedStones() {
    const PlayerData& player = gameData.playerData;
    return {player.need_stone1, player.need_stone2, player.need_stone3};
}

void loadStoneSheets() {
    loadSheet("res.friend");
    loadSheet("res.list");
}

FriendRow addStoneFriendRow(PagedListView& list, int index, const FriendData& player,
                            const FriendBoard& look) {
    const auto row = GLListSprite::create("木板128.png");
    row->setTag(index);
    row->setTouch(false);
    row->setListRect(kTouchArea);

    GLRes::loadRes("res.icon.rzp");
    const auto companion = make<Sprite>();
    // The frame's picture is chosen by `five_e`: 3 gives "列表_3.png".
    const std::string frame = fmt::format("列表_{}.png", player.five_e);
    log("friend row frame: {}", frame);
    companion->add(picture(frame), kIconAt);
    companion->add(picture(GameData::getCardIconFilename(player.filesign)), kIconAt);

    const auto board = companion->add(picture(look.picture), look.at);
    // Name and level are children of the board, so moving `look.at` moves them along.
    board->add(shadowLabel(player.player_nickname, kTextSize, kWhite, kLowerLeft), Point{kNameX, look.textY});
    board->add(shadowLabel(fmt::format("等级:{}", player.player_level), kTextSize, kGreen, look.levelAnchor),
               Point{kLevelX, look.textY});
    list.addRow(row, companion);
    return {companion, board};
}

}  // namespace vaskor
