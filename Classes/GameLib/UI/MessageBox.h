// Everything that a screen tells or asks the player in passing: toasts and notices, which take no touches,
// and the boxes that wait for a button. Without a hub, whatever needs one of its layers is not shown.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "Common.h"

namespace vaskor {

class MessageBox {
public:
    MessageBox() = delete;

    // Toasts: a picture that rises through the middle of the screen and is gone after 1.8 s. The first one to
    // finish on the toast layer takes all others on it along.

    static void showMsg(std::string_view picture, float delay = 0);
    /// The second follows 2 s after the first.
    static void showMsg(std::string_view first, std::string_view second, float delay);
    /// On the node instead of the toast layer.
    static void showMsg(std::string_view picture, Node& host);
    static void cleanMessageForShow();

    // Notices at the centre of a screen.

    /// Shows the node after the delay; a second later it rises and fades, and then it is removed.
    static void RollMsg(Node& parent, const Ref<Node>& notice, float delay);
    /// The same with a large outlined text.
    static void RollMsg(Node& parent, std::string text, float delay, Color color);
    /// The exploration notice: the picture of that name if there is one, else the text on a strip.
    static void SearchMsg(Node& parent, std::string_view pictureOrText, float delay = 0);

    // Boxes. A button clicks, closes the box and then calls its handler, if any, with itself; the handler
    // reads `userData` back with `button.userData<T>()`.

    /// One button. The box stands on `parent` if there is one, else on the hub's message layer.
    static void ConMsg(std::string title, std::string text, Handler handler = {}, std::any userData = {},
                       Node* parent = nullptr);
    /// "确定" and "取消"; the latter only closes the box.
    static void AskMsg(std::string title, std::string text, Handler okHandler);
    /// An empty caption means the usual one. Pass `{}` for no user data.
    static void AskMsg(std::string title, std::string text, std::any userData, Handler okHandler,
                       Handler cancelHandler = {}, const std::string& okText = {},
                       const std::string& cancelText = {});
    /// Closes the box that was opened last, without calling a handler.
    static void cleanMessage();
};

}  // namespace vaskor
