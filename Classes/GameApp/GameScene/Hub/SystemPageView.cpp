#include "SystemPageView.h"

#include "engine/Settings.h"

namespace vaskor {
namespace {

constexpr Size kPageSize{580, 540};
constexpr float kPageOffset = 45;

std::string helpPage() {
    return settings::get("helpServer", GLSys::getAccountUrl()) + "www/help.php";
}

std::string guidePage() {
    return settings::get("guidePage", helpPage());
}

}  // namespace

void SystemPageView::showWebPage(const std::string& title, const std::string& address) {
    createInfo(title, backTo(VIEW_SYSTEM));
    address_ = address;
}

void SystemPageView::onEnter() {
    GlobalView::onEnter();
    webView.showWebView(address_, GLSys::getWebViewPoint(kPageSize.width, kPageSize.height, kPageOffset));
}

void SystemPageView::onExit() {
    GlobalView::onExit();
    webView.removeWebView();
}

bool systemHelpView::GetIn() {
    showWebPage("帮助title.png", helpPage());
    return true;
}

bool systemFAQView::GetIn() {
    showWebPage("客服FAQtitle.png", guidePage());
    return true;
}

bool systemStrategyView::GetIn() {
    showWebPage("攻略title.png", guidePage());
    return true;
}

}  // namespace vaskor
