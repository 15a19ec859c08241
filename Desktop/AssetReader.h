// The Java asset reader of a phone: the application's packaged files, read through integer handles.
#pragma once

#include <map>
#include <string>

#include "engine/Files.h"
#include "engine/JavaInProcess.h"

namespace desktop {

class AssetReader {
public:
    /// The reader must outlive the back end's use.
    void defineMethods(engine::java::InProcessBackend& java);

private:
    int open(const std::string& name);
    engine::java::Value read(int handle, int count);
    /// Null for a handle that is not open.
    std::FILE* file(int handle) const;

    std::map<int, engine::FileHandle> files_;
    int lastHandle_ = 0;
};

}  // namespace desktop
