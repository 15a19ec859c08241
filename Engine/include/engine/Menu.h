// Buttons (`MenuItem`) and the layer that hands touches to them (`Menu`).
#pragma once

#include "engine/Layer.h"

namespace engine {

/// A button with up to three faces, which may be any nodes. It is as large as its normal face, is anchored at
/// its centre and works only as a direct child of a `Menu`.
class MenuItem : public Node {
public:
    MenuItem();

    /// Faces and handler may be null.
    static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> pressed, Handler handler,
                                Ref<Node> disabled = nullptr);

    const Ref<Node>& normalFace() const { return normal_; }
    const Ref<Node>& pressedFace() const { return pressed_; }
    const Ref<Node>& disabledFace() const { return disabled_; }
    void setNormalFace(Ref<Node> face);
    void setPressedFace(Ref<Node> face);
    void setDisabledFace(Ref<Node> face);
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether the pressed face shows. The menu sets it under the finger; a tab may set it to stay lit.
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    /// Calls the handler with this item, as a tap does, unless the item is disabled.
    void activate();

    /// Opacity and colour are those of the faces.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    void replaceFace(Ref<Node>& slot, Ref<Node> face);
    void showCurrentFace();

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Ref<Node> disabled_;
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Gives a touch to its first visible, enabled item that is hit and swallows it. It starts at (0, 0).
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void onExit() override;

    /// A modal layer forwards its touches by calling these.
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

    /// The item that a touch there would press, whether or not the menu is enabled.
    Ref<MenuItem> itemAt(Point onScreen) const;

private:
    void press(Ref<MenuItem> item);

    bool enabled_ = true;
    /// The finger that the menu follows; others are refused meanwhile.
    std::optional<int> finger_;
    Ref<MenuItem> pressed_;
};

}  // namespace engine
