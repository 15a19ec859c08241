/*
 * A single-line text field that edits code points at a caret, shows uncommitted composition text
 * in place, and scrolls to keep the caret in sight. Changes to text, caret, composition or focus
 * end in refresh(), which splits the line at the caret and passes the parts to Field for layout.
 * One weak reference names the focused box, so at most one has the focus. That box listens for
 * touches ahead of the others and gives up the focus when one lands elsewhere.
 */
#include "engine/EditBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Typeface.h"
#include "Utf8.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kFontShareOfHeight = 0.62f;
constexpr float kLargestFont = 32;
constexpr float kStroke = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr Color kPlaceholderColor{166, 166, 166};
constexpr char32_t kMask = U'•';
/// The focused box hears of every touch first, to learn of those that land elsewhere.
constexpr int kBeforeAllOthers = std::numeric_limits<int>::min();

WeakRef<EditBox> focusedBox;

}  // namespace

/// The window in which the line scrolls sideways to keep the caret in sight.
class EditBox::Field : public Node {
public:
    Field(Size size, Color ink) {
        Node::setSize(size);
        // A height of 40 gives 24.8, rounded to 25; a height of 60 would give 37.2 and is held at
        // 32.
        const float fontSize = std::round(std::min(size.height * kFontShareOfHeight, kLargestFont));
        label_ = add(make<Label>("", fontSize), {.anchor = kMiddleLeft});
        underline_ = add(make<ColorLayer>(ink, Size{}));
        caret_ = add(make<ColorLayer>(ink, Size{kStroke, fontSize}), {.visible = false});
    }

    /// The caret follows the composition, which is underlined.
    void show(const std::u32string& before, const std::u32string& composition, const std::u32string& after,
              Color color) {
        const float caretX = widthOf(before + composition);
        // Zero while the caret fits, otherwise just enough to put it at the right edge: in a width
        // of 100 a caret at 150 gives -52, so the caret covers 98 to 100.
        const float left = std::min(0.f, width() - kStroke - caretX);
        const float bottom = (height() - caret_->height()) / 2;
        label_->setText(encodeUtf8(before + composition + after));
        label_->setColor(color);
        label_->setPosition({left, height() / 2});
        underline_->setSize({widthOf(composition), kStroke});
        underline_->setPosition({left + widthOf(before), bottom - kStroke});
        caret_->setPosition({left + caretX, bottom});
    }

    void showCaret(bool shown) {
        caret_->setVisible(shown);
        // Starting the timer afresh keeps the caret lit for a full half second after each refresh,
        // so it does not vanish while someone types.
        unschedule("blink");
        if (shown) schedule("blink", kBlinkSeconds, [this] { caret_->setVisible(!caret_->visible()); });
    }

    std::optional<Rect> clipRect() const override { return Rect{Point{}, size()}; }

private:
    float widthOf(std::u32string_view text) const {
        return Typeface::shared().width(text) * label_->fontSize();
    }

    Ref<Label> label_;
    Ref<ColorLayer> underline_;
    Ref<ColorLayer> caret_;
};

EditBox::EditBox(Size size, Ref<const Frame> background, EditOptions options) : options_(std::move(options)) {
    Node::setAnchor(kCentred);
    Node::setSize(size);
    add(make<NineSlice>(std::move(background), size), size.centre());
    field_ = add(make<Field>(Size{size.width - 2 * kPadding, size.height}, options_.textColor),
                 Point{kPadding, 0});
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(text_);
}

void EditBox::setText(std::string_view text) {
    // Text set by the program passes neither accepts() nor reportChange(); limits and the callback
    // apply to typing.
    text_ = decodeUtf8(text);
    caret_ = text_.size();
    composition_.clear();
    refresh();
}

Ref<EditBox> EditBox::focused() {
    return focusedBox.lock();
}

bool EditBox::hasFocus() const {
    return focused().get() == this;
}

void EditBox::focus() {
    // The previous box must blur while focusedBox still names it, because blur() does nothing
    // without the focus.
    if (const Ref<EditBox> previous = focused()) previous->blur();
    focusedBox = ref<EditBox>();
    caret_ = text_.size();
    listenAt(kBeforeAllOthers);
    refresh();
}

void EditBox::blur() {
    if (!hasFocus()) return;
    // Cleared before refresh(), which then shows the start of the line and hides the caret.
    focusedBox.reset();
    composition_.clear();
    caret_ = text_.size();
    listenAt(options_.touchPriority);
    refresh();
}

bool EditBox::accepts(char32_t code) const {
    // The length counts code points, not bytes, and a limit of 0 or less means none.
    if (options_.maxLength > 0 && text_.size() >= static_cast<std::size_t>(options_.maxLength)) return false;
    if (options_.digitsOnly) return code >= U'0' && code <= U'9';
    // Refuses control characters such as tabs and line breaks.
    return code >= U' ' && code != U'\x7F';
}

void EditBox::insertText(std::string_view typed) {
    const std::size_t oldLength = text_.size();
    for (const char32_t code : decodeUtf8(typed)) {
        // Characters are judged one by one, so "12a3" in a digits-only box inserts 123, and a long
        // paste fills the box up to its limit.
        if (accepts(code)) text_.insert(caret_++, 1, code);
    }
    composition_.clear();
    refresh();
    if (text_.size() != oldLength) reportChange();
}

void EditBox::pressKey(Key key) {
    // While a composition is open, keys leave the text and caret alone.
    if (composing()) return;
    switch (key) {
        case Key::Backspace:
            // The caret steps back first: at 3 it moves to 2 and the character at 2 goes.
            if (caret_ > 0) erase(--caret_);
            return;
        case Key::Delete:
            if (caret_ < text_.size()) erase(caret_);
            return;
        case Key::Done: return blur();
        // The caret is unsigned, so it is raised to 1 before the subtraction; from 0 it stays at 0
        // and does not wrap.
        case Key::Left: caret_ = std::max<std::size_t>(caret_, 1) - 1; break;
        case Key::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
    }
    refresh();
}

void EditBox::setComposition(std::string_view composition) {
    composition_ = decodeUtf8(composition);
    refresh();
}

void EditBox::erase(std::size_t index) {
    text_.erase(index, 1);
    refresh();
    // The callback comes last, so a handler finds the text and caret already up to date.
    reportChange();
}

void EditBox::reportChange() {
    onChange_(text());
}

std::u32string EditBox::masked(std::u32string text) const {
    // One mask character per code point keeps the caret's place in the line.
    if (options_.masked) std::ranges::fill(text, kMask);
    return text;
}

void EditBox::refresh() {
    if (text_.empty() && !composing()) {
        // The placeholder is passed as the text after the caret, which therefore stands at its
        // beginning. A composition alone is enough to replace it.
        field_->show({}, {}, decodeUtf8(options_.placeholder), kPlaceholderColor);
    } else {
        // Without the focus the line shows its beginning.
        const std::size_t split = hasFocus() ? caret_ : 0;
        field_->show(masked(text_.substr(0, split)), masked(composition_), masked(text_.substr(split)),
                     options_.textColor);
    }
    field_->showCaret(hasFocus());
}

void EditBox::listenAt(int priority) {
    stopListeningForTouches();
    listenForTouches(priority, Swallow::Yes);
}

void EditBox::onEnter() {
    listenForTouches(options_.touchPriority, Swallow::Yes);
    Node::onEnter();
}

void EditBox::onExit() {
    // Comes before the base class's exit because blur() registers the box for touches again.
    blur();
    Node::onExit();
}

bool EditBox::handleTouchBegan(const Touch& touch) {
    // A touch inside is claimed, but the focus waits until it ends inside as well. A touch
    // elsewhere takes the focus away and is left to other listeners.
    if (shown() && hit(touch.location) && !clippedAt(touch.location)) return true;
    blur();
    return false;
}

void EditBox::handleTouchEnded(const Touch& touch) {
    // On a box that already has the focus, focus() blurs and starts again, which drops the
    // composition and moves the caret to the end.
    if (hit(touch.location)) focus();
}

}  // namespace engine
