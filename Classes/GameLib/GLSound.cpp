/*
 * Passes track and effect names to the engine's audio, asking the switches at each call. Turning
 * one off does not by itself silence what is already playing.
 */
#include "GLSound.h"

#include "Shutdown.h"
#include "engine/Audio.h"

namespace vaskor {
namespace {

// Assigning a fresh object turns both switches on again.
const ResetAtShutdown kReset{[] { GLSound::shareGLSound() = {}; }};

}  // namespace

GLSound& GLSound::shareGLSound() {
    static GLSound instance;
    return instance;
}

void GLSound::playMusic(const std::string& name) const {
    if (!musicOn) return;
    engine::audio::preloadMusic(name);
    engine::audio::playMusic(name);
}

void GLSound::playSound(const std::string& name) const {
    if (effectOn) engine::audio::playEffect(name);
}

void GLSound::stopMusic() const {
    if (musicOn) engine::audio::stopMusic();
}

void GLSound::setMusicVol(float volume) const {
    engine::audio::setMusicVolume(volume);
}

float GLSound::getMusicVol() const {
    return engine::audio::musicVolume();
}

}  // namespace vaskor
