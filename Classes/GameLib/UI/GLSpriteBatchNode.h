// The holder of sprites that are cut from one sheet. Keeping them side by side in the drawing order, apart
// from labels and other pictures, lets the renderer draw them in one batch.
#pragma once

#include "Common.h"

namespace vaskor {

class GLSpriteBatchNode : public Node {
public:
    /// `sheetPicture` names a loaded sheet's texture. When there is none the node still draws its children.
    static Ref<GLSpriteBatchNode> createWithDataFile(std::string_view sheetPicture) {
        auto batch = make<GLSpriteBatchNode>();
        batch->texture_ = textures().find(sheetPicture);
        return batch;
    }

    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace vaskor
