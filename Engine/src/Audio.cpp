/*
 * Plays effects and music through SDL_mixer and goes on keeping its records when no sound device
 * could be opened. A play call first notes the name, then checks that the asset exists and a mixer
 * is open, and then takes the sound from the mixer's cache, decoding it on first use. Music name,
 * pause flag and volume live outside the mixer, so they can be set and asked without a device.
 */
#include "engine/Audio.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr std::size_t kMaxPlayed = 512;

struct SoundDeleter {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The open sound device and what has been decoded for it.
class Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            // No Mixer exists yet whose destructor would undo the initialisation above.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kEffectChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        // Sounds must be freed while the device is still open. Left to the members' own
        // destructors, they would be freed after this body has closed it.
        effects_.clear();
        tracks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* effect(const std::string& name) {
        return load(effects_, name, [](SDL_RWops* source) { return Mix_LoadWAV_RW(source, SDL_TRUE); });
    }

    /// Loaded through a stream, so that the bytes tell the format and not the name's ending.
    Mix_Music* track(const std::string& name) {
        return load(tracks_, name, [](SDL_RWops* source) { return Mix_LoadMUS_RW(source, SDL_TRUE); });
    }

private:
    template <class Sound>
    using Cache = std::map<std::string, std::unique_ptr<Sound, SoundDeleter>>;

    /// A failure is cached as null, so that it is logged once.
    template <class Sound, class Decoder>
    static Sound* load(Cache<Sound>& cache, const std::string& name, Decoder decode) {
        const auto [entry, isNew] = cache.try_emplace(name);
        if (isNew) {
            // A file that is gone becomes an empty path, which SDL fails to open, so it ends in
            // the same log line as a broken one. The decoders are told to close the source
            // themselves.
            SDL_RWops* source = SDL_RWFromFile(assets::find(name).value_or("").c_str(), "rb");
            if (source) entry->second.reset(decode(source));
            if (!entry->second) log("cannot play {}: {}", name, SDL_GetError());
        }
        return entry->second.get();
    }

    Cache<Mix_Chunk> effects_;
    Cache<Mix_Music> tracks_;
};

struct State {
    std::unique_ptr<Mixer> mixer;
    std::string music;
    bool musicPaused = false;
    float musicVolume = 1;
    std::vector<std::string> played;
};

State state;

/// Whether the sound exists and there is a device to play it on.
bool isAudible(const std::string& name) {
    if (assets::find(name)) return state.mixer != nullptr;
    assets::reportMissing(name);
    return false;
}

void notePlayed(const std::string& name) {
    auto& played = state.played;
    // A full list drops its older half: the 513th name leaves 256 old entries and itself, so the
    // list stays within kMaxPlayed.
    if (played.size() == kMaxPlayed) played.erase(played.begin(), played.begin() + kMaxPlayed / 2);
    played.push_back(name);
}

}  // namespace

void open() {
    if (state.mixer) return;
    state.mixer = Mixer::open();
    if (!state.mixer) return log("no sound: {}", SDL_GetError());
    // Applies a volume that was chosen while no device was open.
    setMusicVolume(state.musicVolume);
}

void close() {
    // Destroying the mixer closes the device. The volume returns to 1 and the played names are
    // forgotten too.
    state = {};
}

void preloadEffect(const std::string& name) {
    if (isAudible(name)) state.mixer->effect(name);
}

void playEffect(const std::string& name) {
    notePlayed(name);
    if (!isAudible(name)) return;
    // SDL_mixer picks a free channel; when all 16 are busy the effect is dropped.
    if (Mix_Chunk* effect = state.mixer->effect(name)) Mix_PlayChannel(kAnyChannel, effect, 0);
}

void preloadMusic(const std::string& name) {
    if (isAudible(name)) state.mixer->track(name);
}

void playMusic(const std::string& name) {
    notePlayed(name);
    stopMusic();
    // The name is taken from the list because the argument may be currentMusic() itself, which
    // stopMusic() has just cleared. It is set before the check below, so currentMusic() names the
    // track even when it cannot be heard.
    state.music = state.played.back();
    if (!isAudible(state.music)) return;
    if (Mix_Music* track = state.mixer->track(state.music)) Mix_PlayMusic(track, kForever);
}

void stopMusic() {
    if (state.mixer) Mix_HaltMusic();
    state.music.clear();
    // Ends a pause, so that the next track does not inherit it.
    resumeMusic();
}

void pauseMusic() {
    if (state.mixer) Mix_PauseMusic();
    state.musicPaused = true;
}

void resumeMusic() {
    if (state.mixer) Mix_ResumeMusic();
    state.musicPaused = false;
}

void setMusicVolume(float volume) {
    // NaN would pass through clamp() unchanged and has no whole number to round to. In range, 0.5
    // becomes 64 of SDL_mixer's 128 steps.
    state.musicVolume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (state.mixer) Mix_VolumeMusic(static_cast<int>(std::lround(state.musicVolume * MIX_MAX_VOLUME)));
}

float musicVolume() {
    return state.musicVolume;
}

const std::string& currentMusic() {
    return state.music;
}

bool isMusicPaused() {
    return state.musicPaused;
}

const std::vector<std::string>& played() {
    return state.played;
}

void clearPlayed() {
    state.played.clear();
}

}  // namespace engine::audio
