// Stands in for a phone's web view: it shows the page's address, and a click opens that in the browser.
#pragma once

#include "Panel.h"

namespace desktop {

class WebPanel : public Panel {
public:
    WebPanel(const engine::Rect& area, Opener open);

    const std::string& address() const { return address_->text(); }
    void setAddress(const std::string& url) { address_->setText(url); }

private:
    engine::Ref<engine::Label> address_;
};

}  // namespace desktop
