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

/// A switch that was never set is on; any text but "1" is off.
bool restoreSwitch(SettingsSlot slot) {
    if (GLUserData::load(slot).empty()) GLUserData::save(slot, "1");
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
    GLSound::shareGLSound().musicOn = restoreSwitch(SLOT_MUSIC);
    GLSound::shareGLSound().effectOn = restoreSwitch(SLOT_EFFECTS);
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
