// The pieces of a full-screen reward reveal, which the hub and the exploration screen put together. A `kind`
// is a RevealKind, and a `reward` one record as the server sends it.
#pragma once

#include "CardFace.h"
#include "Common.h"
#include "GLJson.h"

namespace vaskor {

class GLModeLayer;

namespace Reveal {

// What the reveal springs open on: the hub's reveal lays its background picture under the close button, the
// exploration's an empty panel the size of the screen, so that the button is the only background drawn.
enum class Backing { Picture, EmptyPanel };

// Plays the sound and lets the empty frame spring open on `modal`. A tap anywhere on it calls `onTap`.
Ref<Node> openFrame(GLModeLayer& modal, Handler onTap, Backing backing = Backing::Picture);
void releasePictures();

// Nothing for an unknown kind.
void addCaption(Node& frame, int kind);
// Only a picture and a line of congratulation.
void addBriefForm(Node& frame, int kind, JsonView reward);
// The card with its stars, values and story.
void addHero(Node& frame, JsonView reward);
// The same for the fragment of a hero, with its caption.
void addFragment(Node& frame, JsonView reward);

// The card of a hero, a fragment or an opponent.
CardFace faceOf(JsonView record);

}  // namespace Reveal
}  // namespace vaskor
