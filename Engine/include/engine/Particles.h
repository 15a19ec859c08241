// A particle system. It emits from the moment it runs in a scene, and a particle stays where it was emitted
// when the node moves on, so a flying system leaves a trail.
#pragma once

#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleDefinition.h"
#include "engine/Texture.h"

namespace engine {

class Particles : public Node {
public:
    /// Starts at the definition's position. Without a picture it draws nothing.
    Particles(ParticleDefinition definition, Ref<const Frame> picture);

    const ParticleDefinition& definition() const { return definition_; }
    const Ref<const Frame>& picture() const { return picture_; }
    /// The emission time in seconds, or `ParticleDefinition::kEndless`.
    void setDuration(float seconds) { definition_.duration = seconds; }
    /// The direction of emission in degrees, anticlockwise from the x axis.
    void setAngle(float degrees) { definition_.angle.mean = degrees; }

    /// Drops all particles and starts the emission over.
    void restart();
    /// Ends the emission; the particles live out their lives.
    void stop();
    bool emitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    /// A value that changes evenly over a particle's life.
    struct Ramp {
        float from = 0;
        float to = 0;

        float at(float share) const { return from + (to - from) * share; }
    };

    struct Particle {
        /// Where the node stood on the screen when the particle was emitted.
        Point source;
        Point offset;
        float age = 0;
        float lifespan = 0;
        Ramp size, spin;
        std::array<Ramp, 4> color;

        Point velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;

        Ramp radius, degrees;
    };

    void step();
    void emit();
    Particle spawn(Point source);
    void move(Particle& particle) const;
    float pick(ParticleDefinition::Varied value);
    Ramp pickLengths(ParticleDefinition::Varied start, ParticleDefinition::Varied finish);

    ParticleDefinition definition_;
    Ref<const Frame> picture_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0;
    /// The particles, or the fraction of one, that are due and not yet emitted.
    float due_ = 0;
    /// Its own generator, so that effects never shift the random numbers of the game.
    std::minstd_rand random_;
};

}  // namespace engine
