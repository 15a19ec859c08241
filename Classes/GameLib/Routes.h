// The door from the lower layers up to the scenes: what they may ask for without knowing the classes that
// do it. The routes between screens are in ScreenRoutes.h; Routes.cpp defines both.
#pragma once

#include "Common.h"

namespace vaskor {

struct EquipData;
struct HeroData;

namespace Routes {

// A new start-up scene, which checks the packs and leads to the login.
Ref<Scene> startUpScene();

// Replaces the running scene by the start-up scene.
void restart();

// News from the activity for the hub. Both do nothing while the hub is not open.
void returnedToForeground();
void paymentPageReturned();

// Lays the read-only hero detail over the hub and switches the hub's menus off. Its back button returns to
// `caller`, the screen whose row was tapped.
void openHeroDetail(Node& caller, const Ref<HeroData>& hero);

// Lays the equipment detail over the hub. The tag of `opener` decides what is refreshed when it closes.
void openEquipDetail(const Ref<EquipData>& equipment, Node& opener);

}  // namespace Routes
}  // namespace vaskor
