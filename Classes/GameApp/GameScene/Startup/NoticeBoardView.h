// The notice board of the login: the account server's notice page in a frame, over an OK button.
#pragma once

#include "Common.h"
#include "QMWebView.h"

namespace vaskor {

class NoticeBoardView : public Layer {
public:
    static Ref<NoticeBoardView> create();

    // The page is up exactly while the board is in the scene, however it comes to leave.
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void returnSel();

    QMWebView webView;
};

}  // namespace vaskor
