// The two switches through which every effect and every music track of the game is played.
#pragma once

#include <string>

namespace vaskor {

class GLSound {
public:
    static GLSound& shareGLSound();

    /// Loops the track, while `musicOn`.
    void playMusic(const std::string& name) const;

    /// Plays the effect once, while `effectOn`.
    void playSound(const std::string& name) const;

    /// Does nothing while `musicOn` is off: the settings screen silences a track through its volume.
    void stopMusic() const;

    /// From 0 to 1, whatever the switches say.
    void setMusicVol(float volume) const;
    float getMusicVol() const;

    bool effectOn = true;
    bool musicOn = true;
};

}  // namespace vaskor
