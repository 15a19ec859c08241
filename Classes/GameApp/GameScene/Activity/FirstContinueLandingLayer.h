// The panel of a new player's first seven daily rewards: six icons and a hero card, stamped as far as they
// have been received. It only shows; the server issues the rewards.
#pragma once

#include "GlobalView.h"

namespace vaskor {

struct EventReward;

class FirstContinueLandingLayer : public GlobalView {
public:
    static Ref<FirstContinueLandingLayer> create();

    bool init() override;
    void closeLayer();

private:
    void addIconDay(const EventReward& award, int index, bool isLatest);
    void addCardDay(const EventReward& award);
    void stamp(Point at, float finalScale);
};

}  // namespace vaskor
