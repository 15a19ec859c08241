// What the platform calls in the game. The JNI entries (JniEntries.cpp) forward to these functions; a
// program without a Java side sets the bridge's back end and the asset root and calls them directly.
#pragma once

#include <string>

namespace vaskor::native {

// On the main thread.

/// The rendering surface exists, with this size in pixels. The first call launches the game; a later one
/// only announces that the surface was created again.
void nativeInit(int width, int height);

void nativeOnPause();
void nativeOnResume();

/// Ends the transfers, drops the scene and resets all game state; `nativeInit` then launches afresh.
void nativeShutdown();

// From any thread.

/// The platform is ready, so the start-up scene may check the packs.
void nativeUpdateRes();

/// The number by which the Java side knows this build's platform.
int nativeGetPlatform();

/// The platform's login was given up, so the login button may start it again.
void nativeLoginStart();

/// The platform's login has finished.
void nativeLogin(const std::string& sessionId, const std::string& userId);

/// A payment page has returned.
void nativeCheckPayOrder();

}  // namespace vaskor::native
