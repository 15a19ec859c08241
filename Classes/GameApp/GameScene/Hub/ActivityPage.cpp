/*
 * Builds the frame and the button at creation, but opens the web view only on entering the scene.
 * Closing removes the page from the scene, and the exit step then takes the web view down.
 */
#include "ActivityPage.h"

#include <fmt/core.h>

#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr int kFrameZ = 99;
constexpr Point kOkAt{kScreenCentre.x, 110};
constexpr Size kPageSize{550, 690};
constexpr float kPageOffset = -35;

}  // namespace

ActivityPage::ActivityPage(Callback<> onRead) : GLModeLayer(kTransparent), onRead_(std::move(onRead)) {}

Ref<ActivityPage> ActivityPage::create(Callback<> onRead) {
    auto page = make<ActivityPage>(std::move(onRead));
    page->setTag(DIALOG_ACTIVITY_WEB);
    GLRes::loadRes("res.main.rzp");
    page->add(picture("活动网页框.png"), kScreenCentre, kFrameZ);
    page->addSubMenu(kFrameZ)->add(captionButton(kGreenButton, "确定", {page, &ActivityPage::CloseWeb}),
                                   kOkAt);
    return page;
}

void ActivityPage::onEnter() {
    GLModeLayer::onEnter();
    // The size is appended with an ampersand, so the configured address must already carry a
    // query. A width of 640.0 is written as 640.
    const std::string address =
        fmt::format("{}&w={:.0f}&h={:.0f}", gameData.sysData.url, kDesignSize.width, kDesignSize.height);
    const WebViewRect rect = GLSys::getWebViewPoint(kPageSize.width, kPageSize.height, kPageOffset);
    logLine(address);
    webView.showWebView(address, rect);
}

void ActivityPage::onExit() {
    GLModeLayer::onExit();
    webView.removeWebView();
}

void ActivityPage::CloseWeb() {
    GameKit::playClickSound();
    // Called before the removal, which may release the page and this callback with it.
    onRead_();
    removeFromParent();
}

}  // namespace vaskor
