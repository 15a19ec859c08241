#include "QMWebView.h"

#include "engine/Http.h"
#include "engine/Log.h"

#include <utility>

namespace vaskor {
namespace {

namespace java = engine::java;

/// Counts the pages shown, so that the latest is known. It only grows, so it needs no reset between games.
std::uint64_t showings = 0;

java::Object activity() {
    const auto result = java::callStatic({kJNIPakageName, "getJavaActivity", "()Ljava/lang/Object;"});
    return result ? result->object() : nullptr;
}

void callOrLog(const java::Object& target, const char* name, const char* signature,
               const java::Arguments& arguments) {
    if (!java::call(target, {kJNIPakageName, name, signature}, arguments))
        engine::log("jni:{} 函数不存在", name);
}

}  // namespace

QMWebView::~QMWebView() {
    removeWebView();
}

void QMWebView::showWebView(const std::string& address, const WebViewRect& rect) {
    // The address comes from the server, and other schemes would reach local files or run scripts.
    if (!engine::http::isWebAddress(address)) return engine::log("web view: not an http or https address");
    const java::Object target = activity();
    if (!target) return;
    showing_ = ++showings;
    callOrLog(target, "displayWebView", "(IIII)V",
              {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
               static_cast<int>(rect.height)});
    callOrLog(target, "updateURL", "(Ljava/lang/String;)V", {address});
}

void QMWebView::removeWebView() {
    if (showing_ == 0 || std::exchange(showing_, 0) != showings) return;
    // Unlike showing, a missing activity or method is passed over in silence.
    java::call(activity(), {kJNIPakageName, "removeWebView", "()V"});
}

}  // namespace vaskor
