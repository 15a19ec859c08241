// An edit box on a stretched picture, as the login and account screens use it.
#pragma once

#include <string>

#include "Common.h"
#include "GLRes.h"
#include "engine/EditBox.h"

namespace vaskor {

inline Ref<EditBox> inputBox(const std::string& background, Size size, EditOptions options,
                             std::string_view text = {}) {
    auto box = make<EditBox>(size, GLRes::getFrame(background), std::move(options));
    box->setText(text);
    return box;
}

}  // namespace vaskor
