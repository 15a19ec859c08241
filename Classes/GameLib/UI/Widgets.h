// The common lines of a screen, one statement each. It also brings in the pictures, labels, node buttons and
// the modal layer, so that most screens need no other header of the toolkit than this and `MessageBox.h`.
//
//     add(picture("好友title.png"), kTitleAt, 2);
//     add(shadowLabel(name, 32, kWhite, kMiddleLeft), kNameAt);
//     addMenu(*this, 9)->add(captionButton(kGreenButton, "确定", {this, &View::confirm}), kConfirmAt);
#pragma once

#include <cstdint>
#include <string>

#include "Common.h"
#include "GLLabelShadow.h"
#include "GLLabelTTF.h"
#include "GLModeLayer.h"
#include "GLSprite.h"
#include "HubLayers.h"
#include "Paging.h"
#include "Pictures.h"

namespace vaskor {

// Texts. All are anchored at their centre unless told otherwise.

Ref<Label> label(std::string text, float size, Color color = kWhite);
/// Wrapped and aligned in a box: `label(text, 30, TextBox{{430, 126}, Align::Left})`.
Ref<Label> label(std::string text, float size, const TextBox& box, Color color = kWhite);
Ref<GLLabelShadow> shadowLabel(std::string text, float size, Color color = kWhite, Point anchor = kCentred);
Ref<GLLabelShadow> shadowLabel(std::string text, float size, const TextBox& box, Color color = kWhite,
                               Point anchor = kCentred);
Ref<GLLabelTTF> outlinedLabel(std::string text, float size, Color color = kWhite, Color outline = kBlack);
Ref<BitmapLabel> bitmapLabel(std::string text, std::string_view fontFile = "whilefont.fnt");
/// "Lv12", as a player's or a hero's level is written.
std::string levelText(std::int64_t level);
/// `levelText` in the level font.
Ref<BitmapLabel> levelFontLabel(std::int64_t level);

// Menu buttons, which work as children of a menu and play no sound of their own. A face is a picture name or
// any node. `GLSprite::create` takes the same arguments and makes a button that needs no menu.

Ref<MenuItem> button(const ButtonArt& art, Handler handler);
/// The picture darkened, as the face of a button that is switched off where it stays in sight.
Ref<Node> switchedOffFace(std::string_view name);
Ref<MenuItem> button(const Face& normal, Handler handler);
Ref<MenuItem> button(const Face& normal, const Face& pressed, Handler handler);
Ref<MenuItem> button(const Face& normal, const Face& pressed, const Face& disabled, Handler handler);

/// A button with the caption of the dialogs: white, shadowed, centred and 5 points above the lower edge.
Ref<MenuItem> captionButton(const ButtonArt& art, std::string caption, Handler handler, float size = 34);

/// A new menu at the parent's origin, so that its buttons are placed in the parent's coordinates.
Ref<Menu> addMenu(Node& parent, int z = 0);

/// A new modal layer on the parent; its buttons go into `modal->addSubMenu(z)`.
Ref<GLModeLayer> addModal(Node& parent, int z, int tag = Node::kNoTag, Color fill = GLModeLayer::kDim);

// Actions that never end.

/// Fades in, then out.
Action blinking(float fadeInSeconds, float fadeOutSeconds);
/// Grows to `scale`, then shrinks back to 1, in `seconds` each.
Action pulsing(float scale = 1.2f, float seconds = 0.5f);

}  // namespace vaskor
