// The list of the exploration's areas. Each can be opened, whatever its state.
#pragma once

#include "DupListView.h"

namespace vaskor {

class SearchListView : public DupListView {
public:
    static Ref<SearchListView> create();

    bool GetIn() override;

private:
    void addRow(int index) override;
    void GoSearchDe(Node& row);
};

}  // namespace vaskor
