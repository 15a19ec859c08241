// Decoded pictures, the frames cut from them, and the caches that hold both by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture {
public:
    /// PNG or JPEG, told by the bytes. Anything else is logged and gives null.
    static Ref<Texture> decode(std::string_view bytes);

    Size size() const;
};

/// A named picture: a whole texture or a piece of a sheet. It keeps its texture alive.
struct Frame {
    std::string name;
    Ref<Texture> texture;
    /// In pixels of the texture, y down; the size is the upright one even when the frame is rotated.
    Rect area;
    /// Stored turned by 90 degrees clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of `area`.
    Point offset;
    /// The size before trimming, which is the size of a sprite that shows the frame.
    Size sourceSize;

    static Ref<const Frame> whole(std::string name, Ref<Texture> texture);
};

class TextureCache {
public:
    /// Null when nothing is cached under the name.
    Ref<Texture> find(std::string_view name) const;
    /// The cached texture, else the picture file of that name under the asset root, else null. Logs nothing.
    Ref<Texture> load(std::string_view name);
    void add(std::string name, Ref<Texture> texture);
    void remove(std::string_view name);
    /// Drops the textures that no sprite and no frame uses.
    void removeUnused();
    void clear();
};

class FrameCache {
public:
    /// Null when no loaded sheet has the frame.
    Ref<const Frame> find(std::string_view name) const;
    /// Adds the frames of a sheet's property list; a name that is cached already keeps its frame.
    /// False when the text is no sheet.
    bool addSheet(std::string_view sheetName, std::string_view propertyList, const Ref<Texture>& texture);
    void removeSheet(std::string_view sheetName);
    void clear();
};

TextureCache& textures();
FrameCache& frames();

}  // namespace engine
