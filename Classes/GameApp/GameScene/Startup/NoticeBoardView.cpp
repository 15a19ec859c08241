#include "NoticeBoardView.h"

#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kOkButtonAt{320, 225};
constexpr Size kPageSize{480, 400};

}  // namespace

Ref<NoticeBoardView> NoticeBoardView::create() {
    auto board = make<NoticeBoardView>();
    board->init();
    return board;
}

void NoticeBoardView::init() {
    const auto modal = addModal(*this, 0, kNoTag, kTransparent);
    GLRes::loadRes("res.start.rzp");
    modal->add(picture("公告框.png"), kScreenCentre);
    modal->addSubMenu(4)->add(captionButton(kGreenButton, "确定", {this, &NoticeBoardView::returnSel}),
                              kOkButtonAt);
}

void NoticeBoardView::returnSel() {
    GameKit::playClickSound();
    removeFromParent();
}

void NoticeBoardView::onEnter() {
    Layer::onEnter();
    webView.showWebView(gameData.noticeUrl, GLSys::getWebViewPoint(kPageSize.width, kPageSize.height, 0));
}

void NoticeBoardView::onExit() {
    Layer::onExit();
    webView.removeWebView();
}

}  // namespace vaskor
