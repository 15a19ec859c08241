// The driver's command language: a command a line in, a line of JSON for each out.
#pragma once

#include <iosfwd>
#include <string>

namespace driver {

class Driver;

/// The commands and their arguments, for `--help`.
std::string describeCommands();

/// Runs every command, also after one has failed; false when any did. Empty lines and lines that start with
/// "#" are passed over.
bool runScript(Driver& driver, std::istream& script, std::ostream& replies);

}  // namespace driver
