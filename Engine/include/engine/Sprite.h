// Nodes that show a picture.
#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Anchored at its centre. Without a picture (`make<Sprite>()`) it has size 0 and draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(Ref<const Frame> frame = nullptr);

    const Ref<const Frame>& frame() const { return frame_; }
    /// Takes the frame's size too.
    void setFrame(Ref<const Frame> frame);

    /// Flips mirror the picture only, not the children.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string_view shownPicture() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    Ref<const Frame> frame_;
    Blend blend_ = Blend::Alpha;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A picture stretched to any size whose corners, a third of it each way, keep their shape.
class NineSlice : public Node {
public:
    NineSlice(Ref<const Frame> frame, Size size);

    std::string_view shownPicture() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    Ref<const Frame> frame_;
};

}  // namespace engine
