// A screen's handle on the Java activity's web view, which lies over the game until it is removed.
//
// The activity has one web view for all screens, and a screen that replaces another mostly comes into the
// scene before the other leaves. So a handle removes the page only while it is the one that showed it last,
// and a handle that goes while its page is up takes the page with it.
#pragma once

#include "GLSys.h"

#include <cstdint>
#include <string>

namespace vaskor {

class QMWebView {
public:
    QMWebView() = default;
    QMWebView(const QMWebView&) = delete;
    QMWebView& operator=(const QMWebView&) = delete;
    ~QMWebView();

    /// Shows the page in `rect`, normally from `GLSys::getWebViewPoint`. Only http and https are shown.
    void showWebView(const std::string& address, const WebViewRect& rect);

    /// A screen that shows a page must call this when it leaves. Nothing happens when another handle has
    /// shown a page since.
    void removeWebView();

private:
    /// The number of this handle's showing among all showings; 0 while it shows nothing.
    std::uint64_t showing_ = 0;
};

}  // namespace vaskor
