// Feeds the readers of property lists: sprite sheets, and particle definitions with their embedded picture.
#include "../Support/PackBuilder.h"
#include "engine/Log.h"
#include "engine/ParticleDefinition.h"
#include "engine/PropertyList.h"
#include "engine/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    setLogSink([](std::string_view) {});
    static const Ref<Texture> texture = Texture::decode(support::buildPng(64));
    const std::string xml(data, data + size);

    frames().addSheet("fuzz", xml, texture);
    frames().clear();
    if (const auto list = PropertyList::parse(xml)) {
        ParticleDefinition::read(*list);
        ParticleDefinition::embeddedTexture(*list);
    }
    return 0;
}
