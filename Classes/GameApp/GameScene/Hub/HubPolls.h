// The requests by which the hub keeps in step with the server without the player's doing.
#pragma once

#include "Common.h"
#include "Resender.h"

namespace vaskor {

class HubPolls {
public:
    // The hub owns the polls and carries their timers and their requests.
    explicit HubPolls(Node& hub) : hub_(hub) {}

    // Asks now and every 30 s for the badge flags and the new tasks.
    void startBadgePoll();
    // Tells the server that the activity page has been read.
    void NoticeCommit();
    // Asks for the player's values after a time in the background.
    void comeback();

private:
    void loadNotiTimer();
    void updateWithComebackFinish(const Answer& answer);

    Node& hub_;
    Resender comebackResender_;
};

}  // namespace vaskor
