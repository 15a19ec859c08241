// The screens of the system menu that show a web page: the help, the customer service's FAQ and the strategy
// guide. Their addresses are the settings "helpServer" and "guidePage"; by default both lie on the account
// server.
#pragma once

#include <string>

#include "GlobalView.h"
#include "QMWebView.h"

namespace vaskor {

class SystemPageView : public GlobalView {
public:
    // The page is up exactly while the screen is in the scene, however it comes to leave.
    void onEnter() override;
    void onExit() override;

protected:
    void showWebPage(const std::string& title, const std::string& address);

private:
    std::string address_;
    QMWebView webView;
};

class systemHelpView : public SystemPageView {
public:
    static Ref<systemHelpView> create() { return makeScreen<systemHelpView>(VIEW_HELP); }
    bool GetIn() override;
};

class systemFAQView : public SystemPageView {
public:
    static Ref<systemFAQView> create() { return makeScreen<systemFAQView>(VIEW_FAQ); }
    bool GetIn() override;
};

class systemStrategyView : public SystemPageView {
public:
    static Ref<systemStrategyView> create() { return makeScreen<systemStrategyView>(VIEW_STRATEGY); }
    bool GetIn() override;
};

}  // namespace vaskor
