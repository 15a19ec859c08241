// The pictures that were last unpacked for a renderer, found by their bytes. Screens release their sheets and
// load them again on every visit, and this spares unpacking them each time.
#pragma once

#include <list>
#include <string>

#include "SdlHandles.h"
#include "engine/Ref.h"

namespace engine {

class Renderer;

struct Upload {
    Ref<const std::string> file;
    SharedTexture texture{};  ///< Null when the file could not be unpacked.
    int pixels = 0;
    int generation = 0;  ///< That of the renderer which can draw it.
};

class UploadCache {
public:
    Ref<const Upload> find(Renderer& renderer, const Ref<const std::string>& file);

private:
    /// The most recently asked for comes first.
    std::list<Ref<const Upload>> uploads_;
    int pixels_ = 0;
};

}  // namespace engine
