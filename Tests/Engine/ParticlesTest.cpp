/*
 * Runs particle systems for a fixed number of steps and checks how many particles live, where they
 * are and how they blend. Definitions are built from property lists, as they would be read from a
 * file, with defaults that a test overrides by key. A step lasts a sixtieth of a second, so at 60
 * particles a second one is emitted per step. Positions are measured from the ink of a drawn
 * frame.
 */
#include "engine/Particles.h"

#include <zlib.h>

#include <map>

#include "DrawingFixture.h"
#include "engine/Codec.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

// Writes every value as a string and leaves the numbers to the reader. Nothing is escaped, so keys
// and values must contain no markup.
PropertyList listOf(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return PropertyList::parse("<plist><dict>" + text + "</dict></plist>").value();
}

class ParticleSystems : public DrawingFixture {
protected:
    /// Red squares of 10 that live for a second, 60 a second from (200, 300), unless `values` say otherwise.
    Ref<Particles> addSystem(std::map<std::string, std::string> values) {
        // insert() leaves keys that are already present alone, which is how the caller's values
        // win over these defaults.
        values.insert({{"maxParticles", "60"},
                       {"particleLifespan", "1"},
                       {"duration", "-1"},
                       {"sourcePositionx", "200"},
                       {"sourcePositiony", "300"},
                       {"startParticleSize", "10"},
                       {"finishParticleSize", "-1"},
                       {"startColorRed", "1"},
                       {"finishColorRed", "1"},
                       {"startColorAlpha", "1"},
                       {"finishColorAlpha", "1"}});
        return scene->add(make<Particles>(ParticleDefinition::read(listOf(values)), whiteFrame(4, 4)));
    }

    /// Where the one particle of the first step is after half a second.
    Point flight(std::map<std::string, std::string> values) {
        // Clears away the system of an earlier flight, whose ink would shift the measured centre.
        scene->removeAllChildren();
        const auto system = addSystem(std::move(values));
        runSteps(1);
        // One step emits one particle; stopping here keeps it alone, and 29 more steps bring it to
        // half a second.
        system->stop();
        runSteps(29);
        shoot();
        return inkBounds().centre();
    }
};

TEST_F(ParticleSystems, EmitForTheirDurationThenDieOutAndCanRestart) {
    const auto system = addSystem({{"duration", "0.5"}});
    runSteps(40);
    EXPECT_FALSE(system->emitting());
    // 0.5 s at 60 a second make 30. After 40 steps none has reached its life of 60 steps; after
    // 100 even the last one, emitted around step 30, is dead.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    runSteps(60);
    EXPECT_EQ(system->particleCount(), 0);

    system->setDuration(ParticleDefinition::kEndless);
    system->restart();
    runSteps(300);
    // An endless system levels off at rate times lifespan, close to its maximum of 60.
    EXPECT_NEAR(system->particleCount(), 59, 1);
}

TEST_F(ParticleSystems, MoveByGravityOrAroundTheCentre) {
    const Point thrown = flight({{"angle", "90"}, {"speed", "200"}, {"gravityx", "400"}});
    // Half a second at 200 upwards gives 100, and gravity adds 400 × 0.5² / 2 = 50 to the right of
    // (200, 300).
    EXPECT_LE((thrown - Point{250, 400}).length(), 3);
    const Point circling =
        flight({{"emitterType", "1"}, {"maxRadius", "100"}, {"minRadius", "20"}, {"rotatePerSecond", "180"}});
    // The radius is halfway from 100 to 20, so 60, and the particle has turned by 90 degrees: it
    // stands 60 below the source.
    EXPECT_LE((circling - Point{200, 240}).length(), 3);
}

TEST_F(ParticleSystems, LeaveATrailAndAddTheirLight) {
    scene->add(make<ColorLayer>(kGreen));
    const auto system = addSystem({{"blendFuncDestination", "1"}});
    runSteps(2);
    // Particles already emitted stay where they were, so both places must show light. Red added to
    // the green layer leaves both channels full.
    system->setPosition({400, 300});
    runSteps(2);
    shoot();
    EXPECT_EQ(colorAt({200, 300}), kRedPixel | kGreenPixel);
    EXPECT_EQ(colorAt({400, 300}), kRedPixel | kGreenPixel);
}

TEST_F(ParticleSystems, ReadTheirEmbeddedPicture) {
    const std::string image = imageFile(6, 4, [](int, int) { return kWhitePixel; });
    std::vector<Bytef> packed(compressBound(image.size()));
    // Goes in as the capacity of the buffer and comes back as the number of bytes written, which
    // is what gets encoded.
    uLongf length = packed.size();
    compress(packed.data(), &length, reinterpret_cast<const Bytef*>(image.data()), image.size());
    const std::string data = base64Encode({reinterpret_cast<const char*>(packed.data()), length});

    const auto texture = ParticleDefinition::embeddedTexture(listOf({{"textureImageData", data}}));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), Size(6, 4));
    // Twenty characters hold just 15 bytes, so the compressed picture is cut off; that gives no
    // texture, the same as having no picture at all.
    EXPECT_FALSE(ParticleDefinition::embeddedTexture(listOf({{"textureImageData", data.substr(0, 20)}})));
    EXPECT_FALSE(ParticleDefinition::embeddedTexture(listOf({})));
}

}  // namespace
}  // namespace engine
