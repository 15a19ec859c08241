// What the tutorial's steps are drawn with: the overlay, the dialogue box, the pointer and the guide.
#pragma once

#include <string>

#include "GLModeLayer.h"
#include "ZOrders.h"

namespace vaskor::GuideKit {

// Where the pointer points, in degrees.
enum e_Rotation { POINT_RIGHT = 0, POINT_DOWN = 90, POINT_LEFT = 180, POINT_UP = 270 };

struct Finger {
    Point at;
    e_Rotation direction;
    float scale = 1;
    float delay = 0;
};

// Opens the pack with the kit's pictures, which every change of screen closes.
void loadPictures();

// A transparent layer on the hub that takes every touch, even while it is hidden, and passes it to its own
// sub-menu only.
Ref<GLModeLayer> createOverlay(int z);
// The overlay on the hub, or null.
Ref<Node> overlay();
void removeLayer();

// An overlay with the text in the dialogue box, which a tap anywhere dismisses.
void createInfoLayer(std::string text, Handler onTap, int z = Z_GUIDE);
// Makes the whole overlay one button, which wakes after a second.
void createLayerBtn(GLModeLayer& overlay, Handler onTap);

// The bouncing pointer.
void createFinger(Node& parent, const Finger& finger);
// The guide, standing on `foot`.
void createNPCGirl(Node& parent, Point foot, bool mirrored);
// Her speech box.
void createNPCCase(Node& parent, Point at, std::string text);

}  // namespace vaskor::GuideKit
