// The base of the system menu and the settings screen: a short list whose rows carry caption pictures of the
// system pack.
#pragma once

#include "GlobalView.h"
#include "PagedListView.h"

namespace vaskor {

class SystemListView : public GlobalView {
protected:
    /// The height of the captions' middle within a row.
    static constexpr float kCaptionY = 53;

    enum class FirstRow { Highest, Lowest };

    void addList(std::size_t rowCount, FirstRow firstRow, RowSourceCallback source);
};

}  // namespace vaskor
