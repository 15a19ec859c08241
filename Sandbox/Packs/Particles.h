// Particle definitions: a few kinds of motion, each in any colour.
#pragma once

#include "Entry.h"
#include "PropertyList.h"

namespace sandbox::packs {

/// The layer's style names the motion. The texture is the picture "particle_<texture>.png" of the packs.
PropertyList describeParticles(const Layer& layer);

}  // namespace sandbox::packs
