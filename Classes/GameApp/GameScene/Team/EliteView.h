// The area list of the elite battlefield: the same areas as the normal one, in other colours. No button leads
// here.
#pragma once

#include "DupListView.h"

namespace vaskor {

inline constexpr ButtonArt kEliteRow{"战场内容框-精英.png", "战场内容框-精英-高亮.png",
                                     "战场内容框-精英-变暗.png"};

class EliteView : public DupListView {
public:
    static Ref<EliteView> create();

    bool GetIn() override;

private:
    void addRow(int index) override;
    void nextView(Node& row);
    void goFbView() { goTo(VIEW_BATTLEFIELD); }
};

}  // namespace vaskor
