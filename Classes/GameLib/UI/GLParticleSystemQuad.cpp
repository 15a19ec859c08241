#include "GLParticleSystemQuad.h"

#include "GLRes.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"

namespace vaskor {
namespace {

/// The texture cache first, then the packs, and last the image inside the definition. The picture's own frame
/// is used, since a picture cut from a sheet would otherwise draw the whole sheet as each particle.
Ref<const Frame> findPicture(const PropertyList& dictionary, const std::string& path,
                             const std::string& name) {
    const std::string key = path.substr(0, path.rfind('/') + 1) + name;
    if (!name.empty()) {
        if (auto cached = textures().find(key)) {
            log(" i'am find  ... ");
            return Frame::whole(name, std::move(cached));
        }
        // Asked without the missing-picture report: a definition may carry its own image.
        if (const auto packed = GLRes::findSprite(name)) return packed->frame();
    }
    const auto embedded = ParticleDefinition::embeddedTexture(dictionary);
    textures().add(key, embedded);
    return Frame::whole(name, embedded);
}

}  // namespace

Ref<GLParticleSystemQuad> GLParticleSystemQuad::create(const std::string& path) {
    const auto text = readFile(path);
    const auto dictionary = text ? PropertyList::parse(*text) : std::nullopt;
    if (!dictionary) {
        log("particle definition [{}] cannot be read", path);
        return nullptr;
    }
    return create(*dictionary, path);
}

Ref<GLParticleSystemQuad> GLParticleSystemQuad::create(const PropertyList& dictionary,
                                                       const std::string& path) {
    auto definition = ParticleDefinition::read(dictionary);
    auto picture = findPicture(dictionary, path, definition.textureName);
    if (!picture) {
        log("particle definition [{}] has no usable picture", path);
        return nullptr;
    }
    auto system = make<GLParticleSystemQuad>(std::move(definition), std::move(picture));
    system->file = path;
    return system;
}

}  // namespace vaskor
