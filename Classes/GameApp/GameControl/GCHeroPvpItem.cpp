/*
 * Makes a row with a single look: the frame and the panel are added to the board itself, and init
 * gets null for the pressed and disabled looks.
 */
#include "GCHeroPvpItem.h"

#include "Pictures.h"

namespace vaskor {
namespace {

constexpr Point kIconFrameAt{66, 68};
constexpr Point kPanelAt{320, 68.5};

}  // namespace

Ref<GCHeroPvpItem> GCHeroPvpItem::create(const std::string& element, bool gold, Handler handler) {
    const auto board = picture(gold ? "木板128金.png" : "木板128.png");
    board->add(picture(fmt::format("列表_{}.png", element)), kIconFrameAt);
    board->add(picture("擂台木板内容.png"), kPanelAt);
    auto row = make<GCHeroPvpItem>();
    row->init(board, nullptr, nullptr, std::move(handler));
    return row;
}

}  // namespace vaskor
