// Many pictures side by side with their names, for looking the art over.
#pragma once

#include "Workshop.h"

namespace sandbox::packs {

/// The pictures of a list whose names contain `match`. The list "shapes" shows every named shape.
Canvas contactSheet(const Workshop& workshop, const std::string& list, const std::string& match);

}  // namespace sandbox::packs
