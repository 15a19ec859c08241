// The persistent key-value store of texts. Until it is opened it lives in memory only. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine::settings {

/// Loads the store kept in `directory`. A damaged file is set aside and the store starts empty.
void open(const std::string& directory);

/// Forgets the directory and the values, without writing.
void close();

/// The path of a file that is kept beside the store; empty while the store is not open.
std::string pathBeside(std::string_view fileName);

std::string get(std::string_view key, std::string_view fallback = {});
void set(std::string_view key, std::string_view value);

/// Writes the store, mode 0600. Whenever the process dies, the file holds the old or the new values.
bool flush();

}  // namespace engine::settings
