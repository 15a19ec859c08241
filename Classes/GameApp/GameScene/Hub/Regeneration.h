// The countdown to the next point of stamina or war will. The server keeps the truth: at zero the countdown
// asks it for the new values. The seconds left are mirrored in the player record, where the profile reads
// them.
#pragma once

#include "DataRobot.h"

namespace vaskor {

struct PlayerData;

class Regeneration {
public:
    // Where the player record keeps a resource, and the command that asks for it.
    struct Resource {
        const char* name;
        int PlayerData::*value;
        int PlayerData::*limit;
        int PlayerData::*secondsLeft;
        int PlayerData::*secondsPerPoint;
        const char* secondsLeftKey;
        void (DataRobot::*request)(const Reply&);
    };
    static const Resource kStamina;
    static const Resource kWarWill;

    // The hub owns the countdown and carries its timer and its requests.
    Regeneration(Node& hub, const Resource& resource) : hub_(hub), resource_(resource) {}

    // Counts down from the record's seconds, or a whole period when they are negative. It does nothing while
    // it runs already or the resource is at its limit.
    void start();
    void stopIfFull();
    // Stops without touching the record, because the count has gone stale.
    void suspend();
    void ask();

private:
    bool running() const { return hub_.scheduled(resource_.name); }
    void stop();
    void tick();
    void askFinish(const Answer& answer);

    Node& hub_;
    const Resource& resource_;
    int secondsLeft_ = 0;
    bool asking_ = false;
};

}  // namespace vaskor
