// Hands an address to the system's browser.
#pragma once

#include <string>

namespace desktop {

/// Only http and https addresses are opened, and never through a shell. False when nothing was started.
bool openInBrowser(const std::string& url);

}  // namespace desktop
