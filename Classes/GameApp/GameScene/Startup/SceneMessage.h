// The message box of the scenes that run before the hub, which have no message layer to put it on.
#pragma once

#include <string>
#include <utility>

#include "GLRes.h"
#include "MessageBox.h"

namespace vaskor {

inline void showSceneMessage(Node& scene, std::string title, std::string text, Handler onOk = {}) {
    GLRes::loadRes("res.main.rzp");
    MessageBox::ConMsg(std::move(title), std::move(text), std::move(onOk), {}, &scene);
}

}  // namespace vaskor
