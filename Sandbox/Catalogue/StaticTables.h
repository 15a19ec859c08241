// Renders the catalogue in the forms that the client reads from "res.data.rzp".
#pragma once

#include <map>
#include <string>

namespace sandbox {

/// File name to content, for every file of the data pack.
std::map<std::string, std::string> staticTables();

}  // namespace sandbox
