// A card draw as both the draw screens and the card reveal make it: its button, its request and its cost.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class Answer;
class GLSprite;

// What a draw is paid with.
enum DrawKind : int { DRAW_KIND_INGOTS, DRAW_KIND_FRIEND_POINTS };

enum class DrawCount { One = 1, Ten = 10 };

// A green button whose caption has its lower left corner at `captionAt` from the button's centre.
Ref<GLSprite> drawButton(std::string caption, Point captionAt, Handler handler, int captionZ = 2);

// Sent whatever the player holds; the server refuses what cannot be paid.
void requestDraw(DrawKind kind, DrawCount count, const Callback<const Answer&>& reply);

// Takes over what a successful draw has spent: ingots, points and tickets. The cards are the reveal's
// business.
void takeOverDrawCost(DrawKind kind, const Answer& answer);

}  // namespace vaskor
