#include "Input.h"

#include <map>
#include <utility>

#include "SdlHandles.h"
#include "engine/Director.h"
#include "engine/EditBox.h"

namespace engine {
namespace {

/// A mouse that has been silent for this long stands still.
constexpr Uint32 kRestMilliseconds = 100;

const std::map<SDL_Keycode, EditBox::Key> kEditingKeys{
    {SDLK_BACKSPACE, EditBox::Key::Backspace}, {SDLK_DELETE, EditBox::Key::Delete},
    {SDLK_LEFT, EditBox::Key::Left},           {SDLK_RIGHT, EditBox::Key::Right},
    {SDLK_HOME, EditBox::Key::Home},           {SDLK_END, EditBox::Key::End},
    {SDLK_RETURN, EditBox::Key::Done},         {SDLK_KP_ENTER, EditBox::Key::Done},
    {SDLK_ESCAPE, EditBox::Key::Done},
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

void Input::handle(const SDL_Event& event, const Transform& toWindow) {
    const auto locationOf = [&](const auto& mouse) {
        return toWindow.inverse().apply(Point{mouse.x + 0.5, mouse.y + 0.5});
    };
    const Ref<EditBox> box = EditBox::focused();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(locationOf(event.button));
            break;
        case SDL_MOUSEMOTION:
            if (!touching_) break;
            unreportedMotion_ = locationOf(event.motion);
            lastMotionTime_ = event.motion.timestamp;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                release(locationOf(event.button), event.button.timestamp);
            break;
        case SDL_KEYDOWN: handleKey(event.key.keysym); break;
        case SDL_TEXTINPUT:
            if (box) box->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (box) box->setComposition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT: {
            const SdlText composition(event.editExt.text);
            if (box && composition) box->setComposition(composition.get());
            break;
        }
        default: break;
    }
}

void Input::press(Point location) {
    cancelTouch();
    lastMotionTime_.reset();
    // The bars are no part of the game.
    touching_ = Rect{Point{}, kDesignSize}.contains(location);
    if (touching_) director().touches().began(location);
}

void Input::reportMotion() {
    if (const auto location = std::exchange(unreportedMotion_, {})) director().touches().moved(*location);
}

void Input::release(Point location, Uint32 time) {
    if (!std::exchange(touching_, false)) return;
    reportMotion();
    // Without a last move of no length, a list would fly off at the speed that the mouse had before its rest.
    if (lastMotionTime_ && time - *lastMotionTime_ >= kRestMilliseconds) director().touches().moved(location);
    director().touches().ended(location);
}

void Input::cancelTouch() {
    unreportedMotion_.reset();
    if (std::exchange(touching_, false)) director().touches().cancelled();
}

void Input::handleKey(const SDL_Keysym& key) {
    const Ref<EditBox> box = EditBox::focused();
    if (!box || box->composing()) return;
    if (isPaste(key)) {
        if (const SdlText clipboard{SDL_GetClipboardText()}) box->insertText(clipboard.get());
    } else if (const auto editing = kEditingKeys.find(key.sym); editing != kEditingKeys.end()) {
        box->pressKey(editing->second);
    }
}

void Input::followFocus(const Transform& toWindow) {
    const Ref<EditBox> box = EditBox::focused();
    if (!box) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive()) return;
    SDL_StartTextInput();
    const auto [corner, size] = toWindow.apply(box->screenBounds());
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
                         static_cast<int>(size.height)};
    SDL_SetTextInputRect(&place);
}

}  // namespace engine
