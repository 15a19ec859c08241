// The owner of the running scene and of the frame: it steps time, routes touches and draws.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace engine {

/// Time advances in fixed steps of this many seconds.
inline constexpr double kStepSeconds = 1.0 / 60;

class Director {
public:
    /// Makes the scene the running one at the next frame boundary; the old one leaves first.
    void replaceScene(Ref<Scene> scene);
    /// Null before the first step.
    const Ref<Scene>& runningScene() const { return scene_; }
    /// Whether a scene waits to replace the running one at the next frame boundary.
    bool replacing() const { return nextScene_ != nullptr; }

    /// One frame: posted work, a waiting scene, actions, timers, and last the release of removed nodes.
    void step();
    void draw(Canvas& canvas);
    TouchDispatcher& touches() { return touches_; }

    /// While paused, `step` does nothing. Touches are the platform's: it cancels a finger that is down when
    /// the game leaves the screen.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    /// Whether the window should draw frames at all.
    void setAnimating(bool animating) { animating_ = animating; }
    bool animating() const { return animating_; }

    /// The size of the device's screen in pixels, as the platform reported it at launch.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    /// Ends the scene and releases every node, leaving the director as it was at the start.
    void shutDown();

private:
    friend class Node;

    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }
    void enlist(Node& node) { busy_.push_back(node.weak_from_this()); }
    std::vector<Ref<Node>> busyNodes();
    void switchTo(Ref<Scene> scene);
    void releaseRemoved();

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    TouchDispatcher touches_;
    /// The nodes that have actions or timers, in the order in which they got them.
    std::vector<WeakRef<Node>> busy_;
    std::vector<Ref<Node>> removed_;
    Size frameSize_ = kDesignSize;
    bool paused_ = false;
    bool animating_ = true;
};

Director& director();

}  // namespace engine
