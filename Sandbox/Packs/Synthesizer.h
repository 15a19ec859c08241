// Sounds and music. Each layer of the entry is one instrument playing the notes of its caption.
#pragma once

#include "Entry.h"

namespace sandbox::packs {

/// A 16-bit mono WAV file, whatever the entry's name ends in: the player tells formats by their bytes.
std::string synthesize(const Entry& entry);

}  // namespace sandbox::packs
