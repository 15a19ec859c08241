/*
 * Listens at modal priority while it is in the scene. A touch that begins is offered to the
 * sub-menu; if the menu takes it, menu and finger are remembered, and claimantOf sends the later
 * moves, end or cancel of that finger to the same menu, even if another sub-menu has been named
 * since. Both menu references are weak, so a menu that has gone just stops getting touches.
 */
#include "GLModeLayer.h"

#include "Pictures.h"
#include "TouchPriorities.h"

namespace vaskor {
namespace {

constexpr Point kLoadingTextAt{320, 890};
constexpr Point kRunnerAt{417.5, 915};
constexpr float kLoadingDelay = 0.615f;
constexpr int kRunnerFrames = 6;
constexpr float kRunnerFrameSeconds = 0.15f;
constexpr int kRunnerLoops = 999;

}  // namespace

GLModeLayer::GLModeLayer(Color fill) : ColorLayer(fill) {}

Ref<Menu> GLModeLayer::addSubMenu(int z) {
    auto menu = add(make<Menu>(), {.z = z});
    setSubMenu(menu);
    return menu;
}

void GLModeLayer::AddLoading() {
    const Action appear = act::sequence({act::delay(kLoadingDelay), act::show()});
    add(picture("loading.png"), {.at = kLoadingTextAt, .z = 98, .visible = false})->run(appear);

    const auto steps = numberedFrames("run", 1, kRunnerFrames);
    if (steps.empty()) return;
    // With all six frames one pass lasts 6 × 0.15 = 0.9 s, so 999 loops run for about 15 minutes.
    add(make<Sprite>(steps.front()), {.at = kRunnerAt, .z = 99, .visible = false})
        ->run(act::sequence({appear, act::animate(steps, kRunnerFrameSeconds, kRunnerLoops)}));
}

void GLModeLayer::onEnter() {
    ColorLayer::onEnter();
    touchEnable_ = true;
    listenForTouches(TOUCH_PRIORITY_MODAL, Swallow::Yes);
}

void GLModeLayer::onExit() {
    ColorLayer::onExit();
    stopListeningForTouches();
}

bool GLModeLayer::handleTouchBegan(const Touch& touch) {
    if (!touchEnable_) return false;
    // A claim outlives the end of its touch. When the finger's id comes back it must be dropped
    // first, or a touch that the menu declines would still send its moves and end there.
    if (claimedFinger_ == touch.id) claimedFinger_.reset();
    const auto menu = subMenu();
    if (!menu) return true;
    if (menu->handleTouchBegan(touch)) {
        claimant_ = menu;
        claimedFinger_ = touch.id;
    } else if (clearMySelf_) {
        removeFromParent();
    }
    return true;
}

void GLModeLayer::handleTouchMoved(const Touch& touch) {
    if (const auto menu = claimantOf(touch)) menu->handleTouchMoved(touch);
}

void GLModeLayer::handleTouchEnded(const Touch& touch) {
    if (const auto menu = claimantOf(touch)) menu->handleTouchEnded(touch);
}

void GLModeLayer::handleTouchCancelled(const Touch& touch) {
    if (const auto menu = claimantOf(touch)) menu->handleTouchCancelled(touch);
}

Ref<Menu> GLModeLayer::claimantOf(const Touch& touch) const {
    return claimedFinger_ == touch.id ? claimant_.lock() : nullptr;
}

}  // namespace vaskor
