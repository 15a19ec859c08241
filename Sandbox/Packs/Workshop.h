// The art lists and shapes of a source folder, read and checked, with everything needed to make their files.
#pragma once

#include <filesystem>

#include "ArtList.h"
#include "Brush.h"
#include "PackWriter.h"

namespace sandbox::packs {

class Workshop {
public:
    /// Reads `Lists/*.art` and `Shapes/*.shapes` of the folder.
    explicit Workshop(const std::filesystem::path& sources);

    const std::vector<ArtList>& lists() const { return lists_; }
    const Studio& studio() const { return studio_; }

    /// Changes whenever the list's files would, as long as the generator itself stays the same.
    std::uint64_t fingerprint(const ArtList& list) const;
    /// What the list puts into the assets folder: its pack, or the loose files. Works on all cores.
    Files make(const ArtList& list) const;

private:
    Studio studio_;
    std::string shapeSources_;
    std::vector<ArtList> lists_;
};

}  // namespace sandbox::packs
