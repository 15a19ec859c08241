// The server's page about the current activities, which the hub shows once after the login.
#pragma once

#include "GLModeLayer.h"
#include "QMWebView.h"

namespace vaskor {

class ActivityPage : public GLModeLayer {
public:
    // `onRead` is called when the player closes the page.
    static Ref<ActivityPage> create(Callback<> onRead);
    explicit ActivityPage(Callback<> onRead);

    // The web view is there for as long as the page is in the scene.
    void onEnter() override;
    void onExit() override;

private:
    void CloseWeb();

    Callback<> onRead_;
    QMWebView webView;
};

}  // namespace vaskor
