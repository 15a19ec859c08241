/*
 * Works edit boxes by touches, by direct calls and, at the end, by SDL events through a window.
 * Boxes made by addBox report their changes to one shared list, so a test can compare the whole
 * sequence of edits and see which actions reported nothing. What is shown is checked apart from
 * text(), since a placeholder, a mask or a composition makes the two differ.
 */
#include "engine/EditBox.h"

#include <gmock/gmock.h>

#include "DrawingFixture.h"

namespace engine {
namespace {

using Key = EditBox::Key;

// Joins the node's own text with that of its descendants, depth first, so a test need not know
// which child of a box draws what.
std::string textsUnder(const Node& node) {
    std::string texts(node.shownText());
    for (const auto& child : node.children()) texts += textsUnder(*child);
    return texts;
}

class EditBoxes : public DrawingFixture {
protected:
    Ref<EditBox> addBox(EditOptions options, Point at = {320, 600}) {
        auto box = scene->add(make<EditBox>(Size{200, 40}, nullptr, std::move(options)), at);
        box->setOnChange({scene, [this](const std::string& text) { changes.push_back(text); }});
        return box;
    }

    static void tap(Point at) {
        director().touches().began(at);
        director().touches().ended(at);
    }

    std::vector<std::string> changes;
};

TEST_F(EditBoxes, TakeTheFocusByATapAndLoseItElsewhere) {
    const auto upper = addBox({});
    const auto lower = addBox({}, {320, 500});
    tap(upper->position());
    EXPECT_EQ(EditBox::focused(), upper);
    tap(lower->position());
    EXPECT_EQ(EditBox::focused(), lower);
    tap({10, 10});
    EXPECT_FALSE(EditBox::focused());

    // Nothing has the focus at this point, so the check shows that a hidden box does not take it.
    upper->setVisible(false);
    tap(upper->position());
    EXPECT_FALSE(EditBox::focused());

    tap(lower->position());
    // Removal alone must drop the focus, and the box must be able to take it again once it is
    // back.
    lower->removeFromParent();
    EXPECT_FALSE(EditBox::focused());
    scene->add(lower);
    tap(lower->position());
    EXPECT_EQ(EditBox::focused(), lower);
}

// The line break is dropped and the rest cut to four characters, not bytes. The full box then
// ignores the next insertion without a report. The caret goes left past the last character, so
// Backspace takes the "a" and the new character lands in its place. Backspace at the start and
// setText report nothing either, which leaves four changes.
TEST_F(EditBoxes, CountAndEditWholeCharacters) {
    const auto box = addBox({.placeholder = "昵称:", .maxLength = 4});
    EXPECT_EQ(textsUnder(*box), "昵称:");
    box->focus();
    box->insertText("大\n侠a来了");
    box->insertText("满");
    box->pressKey(Key::Left);
    box->pressKey(Key::Backspace);
    box->insertText("归");
    box->pressKey(Key::Home);
    box->pressKey(Key::Backspace);
    box->pressKey(Key::Delete);
    box->setText("");
    EXPECT_THAT(changes, testing::ElementsAre("大侠a来", "大侠来", "大侠归来", "侠归来"));
}

TEST_F(EditBoxes, MaskAndFilter) {
    const auto box = addBox({.masked = true, .digitsOnly = true});
    box->insertText("1a2 三3");
    EXPECT_EQ(box->text(), "123");
    EXPECT_EQ(textsUnder(*box), "•••");
}

TEST_F(EditBoxes, ShowACompositionAndLeaveItItsKeys) {
    const auto box = addBox({});
    box->focus();
    box->insertText("你");
    box->setComposition("hao");
    // During a composition these keys belong to the input method: Backspace must not take the
    // finished character, nor Done the focus. Inserting text then replaces the composition.
    box->pressKey(Key::Backspace);
    box->pressKey(Key::Done);
    EXPECT_EQ(textsUnder(*box), "你hao");
    EXPECT_EQ(box->text(), "你");
    box->insertText("好");
    EXPECT_EQ(textsUnder(*box), "你好");
    EXPECT_EQ(EditBox::focused(), box);
}

TEST_F(EditBoxes, KeepALongTextInside) {
    const auto box = addBox({});
    box->focus();
    box->insertText(std::string(80, 'W'));
    shoot();
    // Ink that equals its own overlap with the box does not stick out anywhere. The width check
    // below rules out passing with little or nothing drawn.
    EXPECT_EQ(inkBounds().intersection(box->bounds()), inkBounds());
    EXPECT_GT(inkBounds().size.width, 170);
}

TEST_F(EditBoxes, HearTheWindowsMouseAndKeysThroughItsBars) {
    const auto box = addBox({});
    // The scale is 480 / 960 = 0.5, so the game is 320 wide between bars of 340. The click at
    // (545, 180) becomes ((545 - 340) / 0.5, (480 - 180) / 0.5) = (410, 600), just inside the box,
    // which ends at 420. With the bars ignored it would miss.
    const auto window = openWindow(1000, 480);
    // The clipboard needs a video driver; the dummy one keeps it in memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 545, .y = 180}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 545, .y = 180}},
        {.text = {.type = SDL_TEXTINPUT, .text = "英雄们"}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SHOWN}},
        {.type = SDL_QUIT},
    };
    ASSERT_EQ(SDL_SetClipboardText("甲"), 0);
    // One a frame, since SDL drops queued text when text input is switched off.
    std::size_t sent = 0;
    scene->schedule("events", 0, [&] {
        // Waits until the queue is empty, so that an event has been handled before the next one is
        // pushed.
        if (sent < std::size(events) && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_USEREVENT))
            SDL_PushEvent(&events[sent++]);
    });
    window->run({.minimised = [&] { changes.emplace_back("minimised"); },
                 .restored = [&] { changes.emplace_back("restored"); },
                 .closed = [&] { changes.emplace_back("closed"); }});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The restored and shown events come one after the other, yet the game is told just once that
    // it is back.
    EXPECT_THAT(changes, testing::ElementsAre("英雄们", "英雄", "英雄甲", "minimised", "restored", "closed"));
}

}  // namespace
}  // namespace engine
