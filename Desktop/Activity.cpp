#include "Activity.h"

#include "ForumPanel.h"
#include "Md5.h"
#include "PaymentPanel.h"
#include "WebPanel.h"
#include "engine/Assets.h"
#include "engine/Http.h"
#include "engine/MainThread.h"

namespace desktop {

using namespace engine;
using java::Arguments;

namespace {

constexpr const char* kActivityClass = "com/quillmar/kp27/moldrin/vaskor";

std::string digestOfAsset(const std::string& name) {
    const auto path = assets::find(name);
    return path ? vaskor::md5OfPath(*path).value_or("") : "";
}

template <class T>
void dismiss(Ref<T>& panel) {
    if (panel) panel->dismiss();
    panel.reset();
}

}  // namespace

Activity::Activity(Options options, Listener listener)
    : options_(std::move(options)),
      listener_(std::move(listener)),
      java_(std::make_shared<java::InProcessBackend>()) {
    java_->defineInstanceGetter(kActivityClass, "getInstance");
    java_->defineInstanceGetter(kActivityClass, "getJavaActivity");
    defineFacts();
    defineServices();
    assetReader_.defineMethods(*java_);
    java::setBackend(java_);
}

Activity::~Activity() {
    java::setBackend(nullptr);
    dismissPanels();
}

std::string Activity::webPage() const {
    return webPanel_ ? webPanel_->address() : "";
}

void Activity::dismissPanels() {
    dismiss(webPanel_);
    dismiss(forumPanel_);
    dismiss(paymentPanel_);
}

void Activity::defineFacts() {
    const std::pair<const char*, std::string> texts[] = {
        {"getIMEI", "000000000000000"},
        {"getDir", (options_.data / "").parent_path().string()},
        {"getVersionName", "2.0.1"},
        {"getPlatform", "kp27"},
        {"getChannel", "desktop"},
        {"getGameCenterPlatform", "kp27"},
        {"getAccountUrl", options_.server},
        {"getDownloadUrl", options_.server + "res/"},
        {"getResUpgradeUrl", options_.server + "res/list"},
    };
    for (const auto& fact : texts) {
        java_->define({kActivityClass, fact.first, "()Ljava/lang/String;"},
                      [text = fact.second](const Arguments&) { return text; });
    }
    java_->define({kActivityClass, "getDebug", "()I"}, [](const Arguments&) { return 0; });
    java_->define({kActivityClass, "getVersionCode", "()I"}, [](const Arguments&) { return 201; });
    java_->define({kActivityClass, "getMd5ByFile", "(Ljava/lang/String;)Ljava/lang/String;"},
                  [](const Arguments& in) { return digestOfAsset(in[0].text()); });
}

void Activity::defineServices() {
    defineAction("accountLogin", "()V", [this](const Arguments&) { logIn(); });
    defineAction("gotoBBS", "()V", [this](const Arguments&) { showForum(); });
    defineAction("displayWebView", "(IIII)V", [this](const Arguments& in) {
        showWebView(in[0].integer(), in[1].integer(), in[2].integer(), in[3].integer());
    });
    defineAction("updateURL", "(Ljava/lang/String;)V", [this](const Arguments& in) {
        if (webPanel_) webPanel_->setAddress(in[0].text());
    });
    defineAction("removeWebView", "()V", [this](const Arguments&) { dismiss(webPanel_); });
    defineAction("kp27_pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
                 [this](const Arguments& in) {
                     showPayment({in[0].text(), in[1].text(), in[2].text(), in[3].real(), in[4].text()});
                 });
}

void Activity::defineAction(const char* name, const char* signature,
                            std::function<void(const Arguments&)> action) {
    java_->define({kActivityClass, name, signature}, [action = std::move(action)](const Arguments& in) {
        action(in);
        return java::Value();
    });
}

void Activity::logIn() {
    // A platform never answers inside the call that starts its login.
    postToMainThread(
        [loggedIn = listener_.loggedIn, user = options_.user] { loggedIn("desktop-session", user); });
}

void Activity::showWebView(int x, int y, int width, int height) {
    // The game is told that its surface has the design size, so only the direction of y differs.
    const Rect area(x, kDesignSize.height - static_cast<float>(y + height), width, height);
    dismiss(webPanel_);
    webPanel_ = make<WebPanel>(area, listener_.openPage);
    webPanel_->show();
}

void Activity::showForum() {
    dismiss(forumPanel_);
    forumPanel_ =
        make<ForumPanel>(options_.server + "forum", listener_.openPage, [this] { dismiss(forumPanel_); });
    forumPanel_->show();
}

void Activity::showPayment(const Order& order) {
    dismiss(paymentPanel_);
    const auto closingWith = [this](std::function<void()> choice) {
        return [this, choice = std::move(choice)] {
            dismiss(paymentPanel_);
            choice();
        };
    };
    paymentPanel_ = make<PaymentPanel>(order, closingWith([this, order] { settle(order); }),
                                       closingWith(listener_.paymentReturned));
    paymentPanel_->show();
}

void Activity::settle(const Order& order) {
    // The game hears that the page has returned, whatever came of it, and asks its server for the outcome.
    http::send({.url = order.callbackUrl, .body = "order_id=" + order.id},
               [returned = listener_.paymentReturned](const http::Response& response) {
                   if (response.status != 200) {
                       log("The payment was not settled: status {} {}", response.status, response.error);
                   }
                   returned();
               });
}

}  // namespace desktop
