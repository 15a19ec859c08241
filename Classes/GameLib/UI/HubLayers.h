// The layers and the menu switches of the hub, for every layer of the game: the third door upward. The hub
// fills them in when it is built and empties them when it leaves the scene.
#pragma once

#include "Common.h"

namespace vaskor {

/// A weak reference to a layer that is safe to use while there is none: everything then does nothing.
class LayerRef {
public:
    void set(const Ref<Node>& layer) { layer_ = layer; }
    void reset() { layer_.reset(); }

    /// Null while no hub runs.
    Ref<Node> get() const { return layer_.lock(); }
    explicit operator bool() const { return !layer_.expired(); }

    /// Gives the child back, as `Node::add` does.
    template <class T>
    Ref<T> add(Ref<T> child, const Placement& placement = {}) const {
        if (const auto layer = get()) layer->add(child, placement);
        return child;
    }

    template <class T = Node>
    Ref<T> childByTag(int tag) const {
        const auto layer = get();
        return layer ? layer->childByTag<T>(tag) : nullptr;
    }

    void removeChildByTag(int tag) const {
        if (const auto layer = get()) layer->removeChildByTag(tag);
    }

    void removeAllChildren() const {
        if (const auto layer = get()) layer->removeAllChildren();
    }

private:
    WeakRef<Node> layer_;
};

/// The hub itself, for popups that cover the current screen and the hub's own bars.
inline LayerRef _MainFrameView;
/// The content layer, which holds the current screen.
inline LayerRef viewLayer;
/// The dialog layer: shared dialogs and panels, below the message boxes.
inline LayerRef msglayer;
/// Holds the message boxes.
inline LayerRef MessageBoxLayer;
/// Holds the toasts, above everything else.
inline LayerRef MessageBoxLayerForShow;

/// The hub's three switches, as the hub fills them in when it is built. Screens call the functions below.
struct HubSwitches {
    Callback<bool> belowMenuVisible;
    Callback<bool> belowMenuEnabled;
    Callback<bool> upMenuEnabled;
};
inline HubSwitches hubSwitches;

// The only way to set the hub's switches, from any layer. Each does nothing while no hub runs, and stays as
// it is set until someone sets it again: the screen that changes one must know who restores it.

/// Shows or hides the whole bottom bar with its gauges.
void setbelowMenuVisible(bool visible);
/// Switches the bottom tabs on or off.
void setbelowMenuEnabled(bool enabled);
/// Switches the system button over the header on or off.
void setUpMenuEnabled(bool enabled);

/// Empties all of the above.
void resetHubLayers();

}  // namespace vaskor
