// The line in the header through which the server's notices scroll, one after the other.
#pragma once

#include "Common.h"

namespace vaskor {

class NoticeLine : public Label {
public:
    NoticeLine();

    // `onTurn` is called whenever a notice comes up, and every 10 s when there is none.
    void start(Callback<> onTurn);

private:
    void scrollNotiTimer();
    std::string nextNotice();

    Callback<> onTurn_;
    int noticeIndex = -1;
};

}  // namespace vaskor
