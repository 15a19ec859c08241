// One open message box: the modal layer, the buttons that close it and the look of its texts. `MessageBox`
// builds the common boxes from it, and higher layers build theirs the same way.
#pragma once

#include <any>
#include <string>

#include "GLModeLayer.h"
#include "Pictures.h"

namespace vaskor {

class MessageDialog : public GLModeLayer {
public:
    /// Where the box's background belongs: below its buttons.
    static constexpr int kPanelZ = 7;

    /// Opens an empty box on `parent`, or else on the hub's message layer; null when there is neither.
    /// Every button will carry `userData`.
    static Ref<MessageDialog> open(int z, std::any userData = {}, Node* parent = nullptr);
    /// Closes the box that was opened last. When that one is gone, empties the hub's message layer if the box
    /// stood there, or else takes the next box or toast off the node that it stood on.
    static void closeLatest();

    /// Whether an empty title or text still gets its (invisible) label.
    enum class Empty { LeftOut, Made };

    /// Both are centred across the panel at that height.
    static void addTitle(Node& panel, std::string title, float y, Empty empty = Empty::LeftOut);
    static void addText(Node& panel, std::string text, float y,
                        VerticalAlign vertical = VerticalAlign::Centre, Empty empty = Empty::LeftOut);

    /// A button that clicks, closes the box and then calls the handler, which may be null.
    void addButton(const ButtonArt& art, std::string caption, Point at, Handler handler);
    /// A button that only closes the box, without a sound.
    void addSilentButton(const ButtonArt& art, std::string caption, Point at);
    /// The buttons added from now on lie on `panel`, which stands at the box's origin, at their usual z: a
    /// panel that carries more of the box puts its buttons among its own elements.
    void putButtonsOn(Node& panel);

    /// On the hub's message layer this closes every other box there too.
    void close();

private:
    void addCaptionButton(const ButtonArt& art, std::string caption, Point at, Handler action);
};

}  // namespace vaskor
