// One looping music track and any number of one-shot effects, by asset name. A missing sound or a missing
// device is logged once and is never fatal. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine::audio {

/// Opens the sound device. Without one everything below works, silently.
void open();

/// Closes the device and returns to the state at start.
void close();

void preloadEffect(const std::string& name);
void playEffect(const std::string& name);

void preloadMusic(const std::string& name);
/// Loops the track in place of the one that is playing.
void playMusic(const std::string& name);
/// The track stays loaded.
void stopMusic();
void pauseMusic();
void resumeMusic();

/// From 0 to 1; other values are clamped.
void setMusicVolume(float volume);
float musicVolume();

/// The track that is playing or paused; empty when there is none.
const std::string& currentMusic();
bool isMusicPaused();

/// The names of the last few hundred effects and tracks that were started, oldest first.
const std::vector<std::string>& played();
void clearPlayed();

}  // namespace engine::audio
