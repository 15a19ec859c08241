/*
 * Translates a particle property list into a definition, and unpacks the texture that such a list
 * may carry inside it. Small local readers build the key names from a stem, so the table of fields
 * shows which stem feeds which field.
 */
#include "engine/ParticleDefinition.h"

#include <algorithm>

#include "engine/Codec.h"
#include "engine/PropertyList.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// OpenGL's blend factor "one": what lies behind is kept in full.
constexpr int kBlendOne = 1;
constexpr int kRadiusEmitter = 1;
constexpr int kMostParticles = 10'000;
// A limit of 16 MiB on the unpacked image, so that a small compressed text cannot claim unbounded
// memory.
constexpr std::size_t kLargestEmbeddedImage = 16 << 20;
// The order fixes the index of each channel in the colour arrays.
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

}  // namespace

ParticleDefinition ParticleDefinition::read(const PropertyList& list) {
    const auto pair = [&](const std::string& mean, const std::string& variance) {
        return Varied{list[mean].number(), list[variance].number()};
    };
    // "speed" is read together with "speedVariance".
    const auto varied = [&](const std::string& key) { return pair(key, key + "Variance"); };
    const auto point = [&](const std::string& key) {
        return Point{list[key + "x"].number(), list[key + "y"].number()};
    };
    // The channel name comes last in both keys: "startColor" gives "startColorRed" and
    // "startColorVarianceRed".
    const auto color = [&](const std::string& key) {
        std::array<Varied, 4> channels;
        std::ranges::transform(kChannels, channels.begin(),
                               [&](const char* name) { return pair(key + name, key + "Variance" + name); });
        return channels;
    };

    // The two accelerations shorten the stem in their variance keys, so they name both keys in
    // full. The radius runs from the list's maximum at the start to its minimum at the finish. A
    // particle count of 25,000 is cut to 10,000 and a negative one becomes 0.
    return {.textureName = list["textureFileName"].text(),
            .blend = list["blendFuncDestination"].integer() == kBlendOne ? Blend::Additive : Blend::Alpha,
            .maxParticles = std::clamp(list["maxParticles"].integer(), 0, kMostParticles),
            .duration = list["duration"].number(),
            .position = point("sourcePosition"),
            .positionVariance = point("sourcePositionVariance"),
            .lifespan = varied("particleLifespan"),
            .angle = varied("angle"),
            .startSize = varied("startParticleSize"),
            .finishSize = varied("finishParticleSize"),
            .startSpin = varied("rotationStart"),
            .finishSpin = varied("rotationEnd"),
            .startColor = color("startColor"),
            .finishColor = color("finishColor"),
            .mode = list["emitterType"].integer() == kRadiusEmitter ? Mode::Radius : Mode::Gravity,
            .gravity = point("gravity"),
            .speed = varied("speed"),
            .radialAcceleration = pair("radialAcceleration", "radialAccelVariance"),
            .tangentialAcceleration = pair("tangentialAcceleration", "tangentialAccelVariance"),
            .startRadius = varied("maxRadius"),
            .finishRadius = varied("minRadius"),
            .degreesPerSecond = varied("rotatePerSecond")};
}

Ref<Texture> ParticleDefinition::embeddedTexture(const PropertyList& list) {
    // The text is base64 around gzip around an image file, so the layers come off in that order.
    // If unpacking fails, the result is null.
    const auto image = gunzip(base64DecodeWrapped(list["textureImageData"].text()), kLargestEmbeddedImage);
    return image ? Texture::decode(*image) : nullptr;
}

}  // namespace engine
