// The files of Data/, which the build compiles into the library.
#pragma once

#include <string_view>
#include <vector>

namespace sandbox {

struct DataFile {
    std::string_view name;  ///< without ".json"
    std::string_view text;
};

std::vector<DataFile> dataFiles();

}  // namespace sandbox
