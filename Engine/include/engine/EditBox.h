// A line of text that the player types into. A tap gives it the focus; a tap elsewhere, the return key or
// leaving the scene takes it away.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// `make<EditBox>(Size{388, 76}, frame, EditOptions{.placeholder = "昵称:", .maxLength = 7})`
struct EditOptions {
    std::string placeholder{};
    /// In characters; 0 is no limit.
    int maxLength = 0;
    Color textColor = kWhite;
    bool masked = false;
    bool digitsOnly = false;
    /// That of menus, so a modal layer covers the box. A box that stands on a modal layer needs a lower one.
    int touchPriority = -128;
};

/// Anchored at its centre.
class EditBox : public Node {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Done };

    /// The background is stretched as a nine-slice picture, and may be null.
    EditBox(Size size, Ref<const Frame> background, EditOptions options = {});

    std::string text() const;
    /// Does not call the change call-back.
    void setText(std::string_view text);
    /// Called with the new text whenever the player has changed it.
    void setOnChange(Callback<const std::string&> onChange) { onChange_ = std::move(onChange); }

    /// The box that receives typing, or null.
    static Ref<EditBox> focused();
    void focus();
    void blur();

    /// Types or pastes at the caret as much as the box accepts.
    void insertText(std::string_view typed);
    void pressKey(Key key);
    /// Shows at the caret what an input method has not committed yet. Keys are its own until that is empty.
    void setComposition(std::string_view composition);
    bool composing() const { return !composition_.empty(); }

    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;

private:
    class Field;

    bool hasFocus() const;
    bool accepts(char32_t code) const;
    std::u32string masked(std::u32string text) const;
    void listenAt(int priority);
    void erase(std::size_t index);
    void reportChange();
    void refresh();

    EditOptions options_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    Callback<const std::string&> onChange_;
    Ref<Field> field_;
};

}  // namespace engine
