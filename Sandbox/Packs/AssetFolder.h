// Keeps a folder of generated assets up to date, making only the lists whose inputs have changed.
#pragma once

#include "Workshop.h"

namespace sandbox::packs {

/// `generator` identifies the running program, whose code and catalogue are inputs too. Files that a list
/// no longer makes are removed. Gives the number of lists that were made anew.
int updateAssets(const Workshop& workshop, const std::filesystem::path& folder, const std::string& generator);

}  // namespace sandbox::packs
