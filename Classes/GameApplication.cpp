#include "GameApplication.h"

#include "Common.h"
#include "GLSound.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "Routes.h"
#include "Shutdown.h"
#include "engine/Audio.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/Workers.h"

namespace vaskor {
namespace {

/// A switch that was never set is on.
void turnOnIfNeverSet(SettingsSlot slot) {
    if (GLUserData::load(slot).empty()) GLUserData::save(slot, "1");
}

/// Any text but "1" is off.
bool isOn(SettingsSlot slot) {
    return GLUserData::load(slot) == "1";
}

void abandonBackgroundWork() {
    workers::stopAll();
    discardPostedWork();
}

}  // namespace

void GameApplication::launch() {
    launched_ = true;
    settings::open(GLSys::getTempDir());
    director().replaceScene(Routes::startUpScene());
    turnOnIfNeverSet(SLOT_MUSIC);
    turnOnIfNeverSet(SLOT_EFFECTS);
    GLSound::shareGLSound().musicOn = isOn(SLOT_MUSIC);
    GLSound::shareGLSound().effectOn = isOn(SLOT_EFFECTS);
}

void GameApplication::enterBackground() const {
    director().pause();
    director().setAnimating(false);
    audio::pauseMusic();
}

void GameApplication::enterForeground() const {
    director().resume();
    director().setAnimating(true);
    audio::resumeMusic();
    Routes::returnedToForeground();
}

void GameApplication::shutDown() {
    abandonBackgroundWork();
    director().shutDown();
    // A screen may send a last request as it leaves.
    abandonBackgroundWork();
    ResetAtShutdown::runAll();
    // The resets may have removed nodes, which the director would keep until the end of a frame.
    director().shutDown();
    frames().clear();
    textures().clear();
    audio::close();
    settings::close();
    launched_ = false;
}

}  // namespace vaskor
