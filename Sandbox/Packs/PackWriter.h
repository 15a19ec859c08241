// Writes the resource pack format: a header, a sorted index and the files' bytes as they are.
#pragma once

#include <map>
#include <string>

namespace sandbox::packs {

/// Bytes by file name.
using Files = std::map<std::string, std::string>;

/// A name as the index holds it: ASCII letters in lower case, backslashes between directories.
std::string indexName(std::string name);

/// Fails for a name that the index cannot hold, or for two names that it cannot tell apart.
std::string writePack(const Files& files);

}  // namespace sandbox::packs
