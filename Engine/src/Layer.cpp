/*
 * Sets up layers that span the design size by default, and a coloured one that fills its own size
 * with the node's colour.
 */
#include "engine/Layer.h"

#include "engine/Canvas.h"

namespace engine {

Layer::Layer() {
    Node::setSize(kDesignSize);
    Node::setAnchor(kCentred);
    setIgnoresAnchor(true);
}

ColorLayer::ColorLayer(Color fill, Size size) {
    Node::setSize(size);
    setFill(fill);
}

// setColor keeps the old alpha, so the alpha of the fill has to go through setOpacity.
void ColorLayer::setFill(Color fill) {
    Node::setColor(fill);
    Node::setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toScreen) {
    if (opacity() > 0) canvas.fill(size(), toScreen, color());
}

}  // namespace engine
