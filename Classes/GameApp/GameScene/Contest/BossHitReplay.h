// The layer over the world boss on which the recent hits of all players pop up, over and over.
#pragma once

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

class BossHitReplay : public Node {
public:
    explicit BossHitReplay(Size size) : flashSize_(size) {}

    // Takes a "fight_list". The replay goes on at the place that it has reached.
    void setHits(JsonView hits) { hitList = hits.raw(); }
    // A red flash and the next few hits.
    void playVolley();

private:
    void flash();
    void ShowPlayerFightBlood(float delay, int damage, const std::string& name);

    Size flashSize_;
    Json::Value hitList;
    int hitReplayIndex = 0;
    int hitPattern = 0;
    int hitSpotIndex = 0;
};

}  // namespace vaskor
