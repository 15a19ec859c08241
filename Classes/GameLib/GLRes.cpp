#include "GLRes.h"

#include "Common.h"
#include "FileSystem.h"
#include "GLSys.h"
#include "Shutdown.h"
#include "engine/Assets.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vaskor {
namespace {

constexpr int kMaxExtensionPacks = 10;

struct RegisteredPack {
    std::string name;
    std::unique_ptr<s_file_info> pack;
};

struct Registry {
    /// In the order of registration, which is the order of search.
    std::vector<RegisteredPack> packs;
    /// The picture name of each loaded sheet, by the name of its description.
    std::map<std::string, std::string> sheets;
    /// The names of the textures that were decoded from packs.
    std::vector<std::string> decoded;
    /// Set by the first `loadRes`, found or not: from then on a picture found nowhere is logged.
    bool searched = false;
};

/// Made on first use and so destroyed before the Java bridge, through which its packs are closed.
Registry& registry() {
    static Registry instance;
    return instance;
}

const ResetAtShutdown kReset{GLRes::reset};

/// Whether each place tried is logged: for a base pack, not for its extension packs.
enum class Places { Logged, Quiet };

/// Registers the downloaded copy when it is usable, else the packaged one.
bool registerPack(const std::string& name, Places places) {
    if (!assets::isPlainName(name)) return false;
    for (const std::string& place : {GLSys::getTempDir() + name, name}) {
        if (places == Places::Logged) log("Load: {}", place);
        if (auto pack = gl_load_res(place)) {
            registry().packs.push_back({name, std::move(pack)});
            return true;
        }
    }
    return false;
}

/// "res.card.rzp" and 1 give "res.card.1.rzp".
std::string extensionName(std::string name, int number) {
    return name.insert(std::min(name.rfind('.'), name.size()), fmt::format(".{}", number));
}

std::optional<std::string> readFromPacks(const std::string& name) {
    for (const RegisteredPack& entry : registry().packs) {
        if (auto bytes = GL_GetFile(*entry.pack, name)) return bytes;
    }
    return std::nullopt;
}

Ref<Texture> decodeFromPacks(const std::string& name) {
    const auto bytes = readFromPacks(name);
    if (!bytes) {
        if (registry().searched) log("getSprite : file [{}] not found", name);
        return nullptr;
    }
    // A picture that cannot be decoded is not looked for in later packs.
    Ref<Texture> texture = Texture::decode(*bytes);
    if (!texture) return nullptr;
    textures().add(name, texture);
    registry().decoded.push_back(name);
    return texture;
}

/// Writes the log lines of a search, but records no missing asset: only the caller knows whether the
/// picture was needed.
Ref<const Frame> findFrame(const std::string& name) {
    if (auto frame = frames().find(name)) return frame;
    Ref<Texture> texture = textures().load(name);
    if (!texture) texture = decodeFromPacks(name);
    return texture ? Frame::whole(name, texture) : nullptr;
}

Ref<Sprite> spriteOf(const Ref<const Frame>& frame) {
    return frame ? make<Sprite>(frame) : nullptr;
}

/// Tries the packs in order and logs the size known after each one.
std::optional<std::string> readSheetPicture(const std::string& png) {
    for (const RegisteredPack& entry : registry().packs) {
        auto bytes = GL_GetFile(*entry.pack, png);
        log("imgFile size = {}", bytes ? bytes->size() : 0);
        if (bytes) return bytes;
    }
    log("loadPlist : file [{}] not found", png);
    assets::recordMissing(png);
    return std::nullopt;
}

}  // namespace

void GLRes::loadRes(const std::string& pack) {
    registry().searched = true;
    if (getResFile(pack)) return;
    if (!registerPack(pack, Places::Logged)) {
        log("find not found.");
        return assets::recordMissing(pack);
    }
    for (int number = 0; number < kMaxExtensionPacks; ++number) {
        const std::string extension = extensionName(pack, number);
        log("new : {}", extension);
        if (!getResFile(extension) && !registerPack(extension, Places::Quiet)) break;
    }
}

s_file_info* GLRes::getResFile(const std::string& pack) {
    const auto& packs = registry().packs;
    const auto entry = std::ranges::find(packs, pack, &RegisteredPack::name);
    return entry == packs.end() ? nullptr : entry->pack.get();
}

std::optional<std::string> GLRes::getFile(const std::string& pack, const std::string& name) {
    loadRes(pack);
    auto bytes = readFromPacks(name);
    if (!bytes) {
        log("{} not find.", name);
        assets::recordMissing(name);
    }
    return bytes;
}

Ref<const Frame> GLRes::getFrame(const std::string& name) {
    if (auto frame = findFrame(name)) return frame;
    assets::recordMissing(name);
    return nullptr;
}

Ref<Sprite> GLRes::getSprite(const std::string& name) {
    return spriteOf(getFrame(name));
}

Ref<Sprite> GLRes::getSpriteWithFrameName(const std::string& name) {
    return getSprite(name);
}

Ref<Sprite> GLRes::findSprite(const std::string& name) {
    return spriteOf(findFrame(name));
}

bool GLRes::hasPicture(const std::string& name) {
    return findFrame(name) != nullptr;
}

bool GLRes::loadPlist(const std::string& plist, const std::string& png) {
    if (registry().sheets.contains(plist)) return true;
    const auto description = readFromPacks(plist);
    if (!description) assets::recordMissing(plist);
    const auto picture = readSheetPicture(png);
    if (!picture) return false;

    const Ref<Texture> texture = Texture::decode(*picture);
    log("{}", texture ? "image is ok." : "image is faild.");
    // A sheet without its frames is not recorded, so that a later call may load it whole.
    if (!texture || !description || !frames().addSheet(plist, *description, texture)) return false;
    textures().add(png, texture);
    registry().sheets.emplace(plist, png);
    log("step 7");
    return true;
}

void GLRes::unloadPlist(const std::string& /*pack*/, const std::string& plist, const std::string& png) {
    if (registry().sheets.erase(plist) == 0) return;
    textures().remove(png);
    frames().removeSheet(plist);
}

void GLRes::unloadTexture(const std::string& name) {
    textures().remove(name);
}

void GLRes::unloadAllTexture() {
    for (const std::string& name : std::exchange(registry().decoded, {})) {
        log("unloadAllTexture = {}", name);
        textures().remove(name);
    }
}

void GLRes::reset() {
    const Registry old = std::exchange(registry(), {});
    for (const auto& [plist, png] : old.sheets) {
        frames().removeSheet(plist);
        textures().remove(png);
    }
    for (const std::string& name : old.decoded) textures().remove(name);
}

}  // namespace vaskor
