#include "Regeneration.h"

#include <algorithm>

#include "GameData.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

int& field(int PlayerData::*member) {
    return gameData.playerData.*member;
}

}  // namespace

const Regeneration::Resource Regeneration::kStamina{
    .name = "phy timer",
    .value = &PlayerData::phy_strength,
    .limit = &PlayerData::phy_strength_limit,
    .secondsLeft = &PlayerData::next_addphy_time,
    .secondsPerPoint = &PlayerData::addphy_time_per,
    .secondsLeftKey = "next_addphy_time",
    .request = &DataRobot::timeForAddPhy,
};

const Regeneration::Resource Regeneration::kWarWill{
    .name = "war timer",
    .value = &PlayerData::war_will,
    .limit = &PlayerData::warpath_limit,
    .secondsLeft = &PlayerData::next_addwar_time,
    .secondsPerPoint = &PlayerData::addwar_time_per,
    .secondsLeftKey = "next_addwar_time",
    .request = &DataRobot::addWarpath,
};

void Regeneration::start() {
    if (running() || field(resource_.value) == field(resource_.limit)) return;
    const int seconds = field(resource_.secondsLeft);
    // Above the limit, 0 means that no point is coming. Asking would only bring another 0, and since every
    // answer starts both countdowns, two overfull resources would keep asking in turn.
    if (seconds == 0 && field(resource_.value) > field(resource_.limit)) return;

    secondsLeft_ = seconds < 0 ? field(resource_.secondsPerPoint) : seconds;
    asking_ = false;
    hub_.schedule(resource_.name, 1, [this] { tick(); });
}

void Regeneration::stopIfFull() {
    if (field(resource_.value) == field(resource_.limit)) stop();
}

void Regeneration::stop() {
    if (!running()) return;
    suspend();
    field(resource_.secondsLeft) = 0;
}

void Regeneration::suspend() {
    hub_.unschedule(resource_.name);
}

void Regeneration::tick() {
    log("{} : {}", resource_.name, secondsLeft_);
    if (asking_) return;
    secondsLeft_ = std::max(secondsLeft_, 1) - 1;
    field(resource_.secondsLeft) = secondsLeft_;
    if (secondsLeft_ == 0) ask();
}

void Regeneration::ask() {
    asking_ = true;
    (DataRobot::shareDataRobot().*
     resource_.request)({&hub_, [this](const Answer& answer) { askFinish(answer); }});
}

void Regeneration::askFinish(const Answer& answer) {
    asking_ = false;
    if (!answer.ok()) {
        secondsLeft_ = field(resource_.secondsPerPoint);
        return;
    }
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    secondsLeft_ = answer["player_data"][resource_.secondsLeftKey].integer();
    if (secondsLeft_ < 1) stop();
}

}  // namespace vaskor
