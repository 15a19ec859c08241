/*
 * Keeps pictures as undecoded file bytes and cuts named frames out of them. A texture asks the
 * renderer for its upload when one is first needed, and again after the renderer's generation has
 * changed. Each frame holds a reference to its texture, so frames have to be dropped before
 * TextureCache::removeUnused() can release the picture they lie on.
 */
#include "engine/Texture.h"

#include "ImageFile.h"
#include "Renderer.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

/// Null when the frame does not lie on the texture.
Ref<const Frame> readFrame(const std::string& name, const PropertyList& fields, const Ref<Texture>& texture) {
    const std::vector<float> area = fields["frame"].numbers();
    if (area.size() != 4) return nullptr;
    const std::vector<float> offset = fields["offset"].numbers();
    const std::vector<float> source = fields["sourceSize"].numbers();
    // An offset or source size without exactly two numbers falls back on no offset and on the
    // area's own size, so a sheet may leave both out.
    Frame frame{.name = name,
                .texture = texture,
                .area = {area[0], area[1], area[2], area[3]},
                .rotated = fields["rotated"].flag(),
                .offset = offset.size() == 2 ? Point{offset[0], offset[1]} : Point{},
                .sourceSize = source.size() == 2 ? Size{source[0], source[1]} : Size{area[2], area[3]}};
    return frame.liesOnTexture() ? make<Frame>(std::move(frame)) : nullptr;
}

}  // namespace

Texture::Texture(std::string_view bytes, Size size) : file_(make<std::string>(bytes)), size_(size) {}

// Looks at the bytes just far enough to learn the size, and keeps them as they came for the
// renderer to unpack later.
Ref<Texture> Texture::decode(std::string_view bytes) {
    const auto size = inspectImage(bytes);
    if (!size) {
        log("A picture of {} bytes is no whole PNG or JPEG file", bytes.size());
        return nullptr;
    }
    return make<Texture>(Texture(bytes, {size->width, size->height}));
}

const Upload& Texture::uploadedTo(Renderer& renderer) const {
    // The upload is kept while the generation stays the same. The reference handed out is good
    // until a later call replaces the upload, so callers should not store it.
    if (!upload_ || upload_->generation != renderer.generation()) upload_ = renderer.picture(file_);
    return *upload_;
}

Ref<const Frame> Frame::whole(std::string name, Ref<Texture> texture) {
    if (!texture) return nullptr;
    // Read before the texture is moved from in the next line.
    const Size size = texture->size();
    return make<Frame>(Frame{std::move(name), std::move(texture), {Point{}, size}, false, {}, size});
}

// The area's size is that of the upright frame, while a rotated one covers the texture with its
// sides swapped: 30 by 50 takes up 50 by 30, which fits a texture of 60 by 40 although the upright
// frame would not.
bool Frame::liesOnTexture() const {
    if (!texture) return false;
    const auto [width, height] = area.size;
    const Rect all{Point{}, texture->size()};
    const Point extent = rotated ? Point{height, width} : Point{width, height};
    return width >= 0 && height >= 0 && all.contains(area.origin) && all.contains(area.origin + extent);
}

Ref<Texture> TextureCache::find(std::string_view name) const {
    const auto entry = textures_.find(name);
    return entry != textures_.end() ? entry->second : nullptr;
}

// A picture that cannot be read or decoded is not remembered, so the next call for that name tries
// again.
Ref<Texture> TextureCache::load(std::string_view name) {
    if (Ref<Texture> cached = find(name)) return cached;
    const auto bytes = assets::read(name);
    Ref<Texture> texture = bytes ? Texture::decode(*bytes) : nullptr;
    add(std::string(name), texture);
    return texture;
}

void TextureCache::add(std::string name, Ref<Texture> texture) {
    // A known name gets the new texture, while frames made from the old one go on holding that.
    if (texture) textures_.insert_or_assign(std::move(name), std::move(texture));
}

void TextureCache::remove(std::string_view name) {
    if (const auto entry = textures_.find(name); entry != textures_.end()) textures_.erase(entry);
}

void TextureCache::removeUnused() {
    // A count of one means that the cache holds the last reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
}

Ref<const Frame> FrameCache::find(std::string_view name) const {
    const auto entry = frames_.find(name);
    return entry != frames_.end() ? entry->second.frame : nullptr;
}

// A frame that does not fit is logged and left out without failing the sheet, so true does not
// promise that every frame was added.
bool FrameCache::addSheet(std::string_view sheetName, std::string_view propertyList,
                          const Ref<Texture>& texture) {
    const auto sheet = PropertyList::parse(propertyList);
    if (!sheet || !sheet->has("frames") || !texture) {
        log("{} is no sprite sheet", sheetName);
        return false;
    }
    for (const auto& [name, fields] : (*sheet)["frames"].entries()) {
        if (Ref<const Frame> frame = readFrame(name, fields, texture)) {
            // When two sheets share a frame name, the one added first keeps it, and the name goes
            // when that first sheet is removed.
            frames_.try_emplace(name, Entry{std::move(frame), std::string(sheetName)});
        } else {
            log("The frame {} does not lie on the picture of {}", name, sheetName);
        }
    }
    return true;
}

void FrameCache::removeSheet(std::string_view sheetName) {
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == sheetName; });
}

void FrameCache::clear() {
    frames_.clear();
}

TextureCache& textures() {
    static TextureCache cache;
    return cache;
}

FrameCache& frames() {
    static FrameCache cache;
    return cache;
}

}  // namespace engine
