// The loose files that the application carries (pictures, fonts, sounds), found by plain name under one
// root, and the record of the assets that were asked for in vain. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

/// Nothing is found until a root is set.
void setRoot(std::string directory);
const std::string& root();

/// Whether `name` can only mean a file directly inside a folder: it is not empty, "." or "..", and holds
/// no slash, backslash or zero byte.
bool isPlainName(std::string_view name);

/// The path of the asset; nothing when the name is not plain or there is no such file.
std::optional<std::string> find(std::string_view name);

/// The bytes of the asset. A miss is quiet, since the caller may have other places to look.
std::optional<std::string> read(std::string_view name);

/// Records an asset that was needed and found nowhere; the first report of a name is logged.
void reportMissing(std::string_view name);

/// The same record without the log line, for a caller that writes its own.
void recordMissing(std::string_view name);

/// The reported names, each once, in the order of their first report.
const std::vector<std::string>& missing();
void clearMissing();

}  // namespace engine::assets
