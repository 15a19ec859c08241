/*
 * Runs a particle system in fixed steps: each step emits what is due, drops what has reached the
 * end of its life, then moves the rest. A particle picks its own values from the definition once,
 * at birth, and from then on ages by itself. Its movement is kept as an offset from the screen
 * position where it was born, and drawing joins the two again. Dropping has to come before moving,
 * because moving and drawing both divide by the lifespan.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(kStepSeconds);

/// The unit vector at that angle, anticlockwise from the x axis.
Point direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// The share must lie in 0 to 1, which spawn() ensures by clamping both ends of each colour ramp.
// 0.5 gives 127.5 and rounds to 128.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(share * 255));
}

/// Systems differ from each other, yet every run of the program repeats them.
unsigned nextSeed() {
    static std::mt19937 seeds;
    return static_cast<unsigned>(seeds());
}

}  // namespace

Particles::Particles(ParticleDefinition definition, Ref<const Frame> picture)
    : definition_(std::move(definition)), picture_(std::move(picture)), random_(nextSeed()) {
    // Reads the member, because the parameter has already been moved from.
    Node::setPosition(definition_.position);
}

void Particles::restart() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    due_ = 0;
}

// Particles in flight live on, since step() keeps moving them until they expire.
void Particles::stop() {
    emitting_ = false;
}

void Particles::onEnter() {
    Node::onEnter();
    schedule("particles", 0, &Particles::step);
}

void Particles::step() {
    if (emitting_) emit();
    // A survivor is still younger than its lifespan after move() adds the step, so its share of
    // life stays below 1. Particles born with a zero or negative lifespan also go here, before
    // anything divides by it.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age + kStep >= particle.lifespan; });
    for (Particle& particle : particles_) move(particle);
}

void Particles::emit() {
    const auto room = static_cast<float>(definition_.maxParticles - particleCount());
    // The rate that fills the system in one mean lifespan: 120 particles living 2 s make 60 a
    // second. The lower bound of one step avoids dividing by zero.
    const float perSecond =
        static_cast<float>(definition_.maxParticles) / std::max(definition_.lifespan.mean, kStep);
    const Point source = toScreen({});
    // The fraction left over waits for the next step: at 0.75 a step the first spawns none, the
    // second reaches 1.5, spawns one and keeps 0.5. The cap at the free room stops a backlog from
    // building up while the system is full.
    for (due_ = std::min(due_ + perSecond * kStep, room); due_ >= 1; due_ -= 1) {
        particles_.push_back(spawn(source));
    }
    elapsed_ += kStep;
    // A negative duration emits until stop() is called; zero emits for one step only.
    if (definition_.duration >= 0 && elapsed_ > definition_.duration) stop();
}

float Particles::pick(ParticleDefinition::Varied value) {
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

// A negative mean for the finish is a mark, not a length: the particle then keeps its starting
// value for life.
Particles::Ramp Particles::pickLengths(ParticleDefinition::Varied start, ParticleDefinition::Varied finish) {
    const float from = std::max(pick(start), 0.f);
    return {from, finish.mean < 0 ? from : std::max(pick(finish), 0.f)};
}

Particles::Particle Particles::spawn(Point source) {
    const ParticleDefinition& rules = definition_;
    Particle particle;
    particle.source = source;
    particle.lifespan = pick(rules.lifespan);
    particle.size = pickLengths(rules.startSize, rules.finishSize);
    particle.spin = {pick(rules.startSpin), pick(rules.finishSpin)};
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {std::clamp(pick(rules.startColor[i]), 0.f, 1.f),
                             std::clamp(pick(rules.finishColor[i]), 0.f, 1.f)};
    }

    const float degrees = pick(rules.angle);
    if (rules.mode == ParticleDefinition::Mode::Radius) {
        particle.radius = pickLengths(rules.startRadius, rules.finishRadius);
        // The rate becomes an end angle: 90 degrees turning at 45 a second for 2 s ends at 180.
        particle.degrees = {degrees, degrees + pick(rules.degreesPerSecond) * particle.lifespan};
    } else {
        particle.offset = {pick({0, rules.positionVariance.x}), pick({0, rules.positionVariance.y})};
        particle.velocity = direction(degrees) * pick(rules.speed);
        particle.radialAcceleration = pick(rules.radialAcceleration);
        particle.tangentialAcceleration = pick(rules.tangentialAcceleration);
    }
    return particle;
}

void Particles::move(Particle& particle) const {
    particle.age += kStep;
    if (definition_.mode == ParticleDefinition::Mode::Radius) {
        // The angle points from the particle to the centre.
        const float share = particle.age / particle.lifespan;
        particle.offset = -direction(particle.degrees.at(share)) * particle.radius.at(share);
        return;
    }
    const float distance = particle.offset.length();
    // A particle exactly on its source has no outward direction, so only gravity acts on it.
    const Point outward = distance > 0 ? particle.offset * (1 / distance) : Point{};
    const Point acceleration = definition_.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * kStep;
    particle.offset = particle.offset + particle.velocity * kStep;
}

void Particles::draw(Canvas& canvas, const Transform& toScreen) {
    if (!picture_ || picture_->sourceSize.empty()) return;
    const auto [width, height] = picture_->sourceSize;
    // Centres the picture on the origin and squeezes it into a square of side 1, whatever its
    // proportions, so the particle's size becomes the drawn side length.
    const Transform toUnitSquare{.a = 1 / width, .d = 1 / height, .tx = -0.5f, .ty = -0.5f};
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifespan;
        const Point axis = direction(-particle.spin.at(share)) * particle.size.at(share);
        const Transform placed{axis.x, axis.y, -axis.y, axis.x, particle.offset.x, particle.offset.y};
        // Keeps the node's present turn and scale but swaps its position for the birth position,
        // so that moving the node does not drag along particles already emitted.
        Transform fromSource = toScreen;
        fromSource.tx = particle.source.x;
        fromSource.ty = particle.source.y;
        const auto channel = [&](std::size_t i) { return toByte(particle.color[i].at(share)); };
        canvas.drawFrame(*picture_, fromSource * placed * toUnitSquare,
                         {channel(0), channel(1), channel(2), channel(3)}, definition_.blend);
    }
}

}  // namespace engine
