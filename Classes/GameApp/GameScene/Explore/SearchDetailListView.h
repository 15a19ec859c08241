// The stages of the exploration area `dup_main_id`.
#pragma once

#include "DupListView.h"

namespace vaskor {

class SearchDetailListView : public DupListView {
public:
    // `title` is the area's name.
    static Ref<SearchDetailListView> create(const std::string& title);

    explicit SearchDetailListView(std::string title) : titleText(std::move(title)) {}

    bool GetIn() override;

private:
    void addRow(int index) override;
    void GoSearchView(Node& row);
    void returnSel();

    std::string titleText;
    Records<DupItem> stages;
};

}  // namespace vaskor
