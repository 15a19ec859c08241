// Decoded pictures, the frames cut from them, and the caches that hold both by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Renderer;
struct Upload;

/// The file is checked at once, but its pixels are unpacked only when it is first drawn.
class Texture {
public:
    /// PNG or JPEG, told by the bytes. Anything else is logged and gives null.
    static Ref<Texture> decode(std::string_view bytes);

    Size size() const { return size_; }

private:
    friend class Canvas;

    Texture(std::string_view bytes, Size size);
    const Upload& uploadedTo(Renderer& renderer) const;

    Ref<const std::string> file_;
    Size size_;
    mutable Ref<const Upload> upload_;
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

    /// Null without a texture.
    static Ref<const Frame> whole(std::string name, Ref<Texture> texture);
    bool liesOnTexture() const;
};

class TextureCache {
public:
    /// Null when nothing is cached under the name.
    Ref<Texture> find(std::string_view name) const;
    /// The cached texture, else the picture file of that name under the asset root, else null. A miss is
    /// quiet.
    Ref<Texture> load(std::string_view name);
    void add(std::string name, Ref<Texture> texture);
    void remove(std::string_view name);
    /// Drops the textures that no sprite and no frame uses.
    void removeUnused();
    void clear();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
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

private:
    struct Entry {
        Ref<const Frame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames_;
};

TextureCache& textures();
FrameCache& frames();

}  // namespace engine
