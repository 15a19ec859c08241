// The registry of packs, sprite sheets and decoded pictures: the game's only road to its packed content.
// Packs are searched in the order in which they were registered. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
struct Frame;
}  // namespace engine

namespace vaskor {

struct s_file_info;

class GLRes {
public:
    /// Registers a pack such as "res.main.rzp" and its extension packs, once. A copy in the writable
    /// directory is preferred to the packaged one.
    static void loadRes(const std::string& pack);

    /// The pack registered under exactly this name, or null.
    static s_file_info* getResFile(const std::string& pack);

    /// Registers `pack`, then gives the file from the first registered pack that holds it.
    static std::optional<std::string> getFile(const std::string& pack, const std::string& name);

    /// A new sprite from a loaded sheet, the texture cache, a loose asset or a pack, in this order.
    /// A picture that is found nowhere gives null and is recorded as a missing asset (`engine::assets`).
    static std::shared_ptr<engine::Sprite> getSprite(const std::string& name);
    static std::shared_ptr<engine::Sprite> getSpriteWithFrameName(const std::string& name);

    /// The picture that `getSprite` would show, for an animation or for a sprite that exists already.
    static std::shared_ptr<const engine::Frame> getFrame(const std::string& name);

    /// `getSprite` with the same log lines but no missing asset recorded, for a title or a notice that may
    /// or may not be a picture's name.
    static std::shared_ptr<engine::Sprite> findSprite(const std::string& name);
    static bool hasPicture(const std::string& name);

    /// Loads a sheet out of the registered packs; true also when it was loaded before.
    static bool loadPlist(const std::string& plist, const std::string& png);

    /// Drops a loaded sheet's frames and texture. Live sprites keep showing theirs.
    static void unloadPlist(const std::string& pack, const std::string& plist, const std::string& png);

    static void unloadTexture(const std::string& name);

    /// Drops every picture that was decoded from a pack; sheets stay.
    static void unloadAllTexture();

    /// Drops all sheets and pictures and closes all packs, as before the first `loadRes`.
    static void reset();
};

}  // namespace vaskor
