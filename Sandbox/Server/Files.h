// What the server reads from and writes to disk: its save file and the packs on offer.
#pragma once

#include <json/value.h>

#include <filesystem>

#include "World.h"

namespace sandbox {

/// Nothing when the folder has no save file. A damaged one throws, so that it is never overwritten.
std::optional<World> loadWorld(const std::filesystem::path& folder);
/// Replaces the save file whole or not at all; throws in the latter case.
void saveWorld(const World& world, const std::filesystem::path& folder);

/// {"files": [{"filename", "md5", "size"}]}
Json::Value packList(const std::filesystem::path& folder);
/// Nothing unless `name` is one of the listed packs.
std::optional<std::string> readPack(const std::filesystem::path& folder, const std::string& name);

}  // namespace sandbox
