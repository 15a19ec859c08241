// Touches and the dispatcher that hands them to the listening nodes.
#pragma once

#include <map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

/// One finger. Locations are in the design space.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;
};

enum class Swallow { No, Yes };

/// Offers a new touch to the listeners in ascending priority, the latest registered first among equals, until
/// a swallowing one claims it. Only claimants hear the rest of the touch. Visibility and z play no role.
class TouchDispatcher {
public:
    void began(Point location, int id = 0);
    void moved(Point location, int id = 0);
    void ended(Point location, int id = 0);
    void cancelled(int id = 0);
    void cancelAll();

    /// A listener as a new touch would meet it.
    struct Offer {
        Ref<Node> node;
        Swallow swallow;
    };
    /// The live listeners in the order in which a new touch is offered to them.
    std::vector<Offer> offerOrder() const;
    /// Whether a finger is down.
    bool active() const { return !touches_.empty(); }

private:
    friend class Node;

    struct Listener {
        WeakRef<Node> node;
        int priority = 0;
        Swallow swallow = Swallow::No;
    };
    /// Claims are weak, so that a listener which is removed in the middle of a touch hears no more of it.
    struct ActiveTouch {
        Touch touch;
        std::vector<WeakRef<Listener>> claims;
    };
    using Phase = void (Node::*)(const Touch&);

    /// The node listens for as long as it holds the result.
    Ref<Listener> add(Node& node, int priority, Swallow swallow);
    void finish(int id, Phase phase);
    static void tellClaimants(const ActiveTouch& active, Phase phase);

    std::vector<WeakRef<Listener>> listeners_;
    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
