// The settings of a particle system, as a particle property list gives them.
#pragma once

#include <array>
#include <string>

#include "engine/Canvas.h"
#include "engine/Ref.h"

namespace engine {

class PropertyList;
class Texture;

struct ParticleDefinition {
    /// Each particle draws its own value within `variance` of `mean`.
    struct Varied {
        float mean = 0;
        float variance = 0;
    };
    enum class Mode { Gravity, Radius };
    /// As a duration.
    static constexpr float kEndless = -1;

    /// Absent keys count as 0.
    static ParticleDefinition read(const PropertyList& list);
    /// The picture in "textureImageData" (Base64 of gzip); null when it is absent or damaged.
    static Ref<Texture> embeddedTexture(const PropertyList& list);

    std::string textureName;
    Blend blend = Blend::Alpha;
    int maxParticles = 0;
    /// For how many seconds particles are emitted.
    float duration = 0;
    Point position;
    Point positionVariance;
    Varied lifespan;
    /// Degrees, anticlockwise from the x axis.
    Varied angle;
    /// A negative finish size keeps the start size.
    Varied startSize, finishSize;
    /// Degrees, clockwise.
    Varied startSpin, finishSpin;
    /// Red, green, blue and alpha, from 0 to 1.
    std::array<Varied, 4> startColor, finishColor;

    Mode mode = Mode::Gravity;
    Point gravity;
    Varied speed, radialAcceleration, tangentialAcceleration;
    /// A negative finish radius keeps the start radius.
    Varied startRadius, finishRadius, degreesPerSecond;
};

}  // namespace engine
