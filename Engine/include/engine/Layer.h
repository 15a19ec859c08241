// Screen-sized nodes: the plain layer, the coloured layer and the scene at the root.
#pragma once

#include "engine/Node.h"

namespace engine {

/// As large as the design space, placed by its lower left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A rectangle of one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill, Size size = kDesignSize);

    /// Sets colour and opacity at once.
    void setFill(Color fill);

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;
};

/// The root that the director runs.
class Scene : public Layer {};

}  // namespace engine
