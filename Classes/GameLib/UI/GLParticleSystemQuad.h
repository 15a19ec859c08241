// A particle system whose picture may come from the packs instead of lying beside its definition file.
#pragma once

#include <string>

#include "Common.h"
#include "engine/Particles.h"

namespace engine {
class PropertyList;
}

namespace vaskor {

class GLParticleSystemQuad : public Particles {
public:
    using Particles::Particles;

    /// Null, with a log line, when the definition cannot be read or no picture is found for it.
    static Ref<GLParticleSystemQuad> create(const std::string& path);
    /// The same for a definition that has been read from `path` already.
    static Ref<GLParticleSystemQuad> create(const PropertyList& dictionary, const std::string& path);

    /// The path of the definition.
    std::string file;
};

}  // namespace vaskor
