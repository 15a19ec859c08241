// A screen's handle on the Java activity's web view, which lies over the game until it is removed.
#pragma once

#include "GLSys.h"

#include <string>

namespace vaskor {

class QMWebView {
public:
    /// Shows the page in `rect`, normally from `GLSys::getWebViewPoint`. Only http and https are shown.
    void showWebView(const std::string& address, const WebViewRect& rect) const;

    /// A screen that shows a page must call this when it leaves.
    void removeWebView() const;
};

}  // namespace vaskor
