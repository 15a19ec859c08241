// The application: what the game does when it is launched, sent to the background, brought back and ended.
#pragma once

namespace vaskor {

class GameApplication {
public:
    bool launched() const { return launched_; }

    /// Opens the settings, runs the start-up scene and restores the sound switches.
    void launch();
    void enterBackground() const;
    void enterForeground() const;

    /// Leaves the process as it was before the launch, apart from what the platform has set up.
    void shutDown();

private:
    bool launched_ = false;
};

}  // namespace vaskor
