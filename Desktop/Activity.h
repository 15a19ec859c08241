// The answers that a phone's activity would give. It stands behind the engine's Java bridge, so the game
// calls it by name and signature and cannot tell it from the real one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AssetReader.h"
#include "Options.h"
#include "engine/JavaInProcess.h"
#include "engine/Ref.h"

namespace desktop {

class ForumPanel;
class PaymentPanel;
class WebPanel;
struct Order;

class Activity {
public:
    /// What the activity tells the game and the system. All are called on the main thread.
    struct Listener {
        std::function<void(const std::string& sessionId, const std::string& userId)> loggedIn;
        std::function<void()> paymentReturned;
        /// False when no browser could be started.
        std::function<bool(const std::string& url)> openPage;
    };

    /// Becomes the Java bridge's back end for as long as it lives. `options.server` must be set.
    Activity(Options options, Listener listener);
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    /// The methods, for a test that replaces or removes one.
    engine::java::InProcessBackend& java() { return *java_; }

    /// Whom the next platform login signs in.
    void setUser(std::string user) { options_.user = std::move(user); }
    const std::string& user() const { return options_.user; }

    /// The address in the web view; empty while there is none.
    std::string webPage() const;
    void dismissPanels();

private:
    void defineFacts();
    void defineServices();
    void defineAction(const char* name, const char* signature,
                      std::function<void(const engine::java::Arguments&)> action);

    void logIn();
    void showWebView(int x, int y, int width, int height);
    void showForum();
    void showPayment(const Order& order);
    void settle(const Order& order);

    Options options_;
    Listener listener_;
    AssetReader assetReader_;
    std::shared_ptr<engine::java::InProcessBackend> java_;
    engine::Ref<WebPanel> webPanel_;
    engine::Ref<ForumPanel> forumPanel_;
    engine::Ref<PaymentPanel> paymentPanel_;
};

}  // namespace desktop
