// The layers and the menu switches of the hub, for the classes below it. The hub fills them when it is built
// and resets them when it leaves the scene.
#pragma once

#include <optional>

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

/// Called like functions; they do nothing while no hub runs.
namespace HubMenus {
/// The bottom tab menu as a whole.
inline Callback<bool> setbelowMenuEnabled;
/// The whole bottom bar with its gauges.
inline Callback<bool> setbelowMenuVisible;
/// The button over the header.
inline Callback<bool> setUpMenuEnabled;
}  // namespace HubMenus

/// What a screen sets of the hub's menus; what it leaves unset stays as the last screen left it.
struct HubMenuState {
    std::optional<bool> bottomVisible;
    std::optional<bool> bottomEnabled;
    std::optional<bool> topEnabled;
};
void setHubMenus(const HubMenuState& state);

/// Shows the bottom bar and switches both of its menus on, or the reverse.
void setHubMenusOn(bool on);
/// Hides the bottom bar and switches the header's button off, for a screen that covers both. Whoever follows
/// the screen restores them.
void hideHubBars();
/// Shows the bottom bar and switches its tabs on; the header's button stays as it is.
void showBottomBar();

/// Empties all of the above.
void resetHubLayers();

}  // namespace vaskor
