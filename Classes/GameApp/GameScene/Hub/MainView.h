// The home map: the buttons to the game's areas, a row of badges for what is waiting, and two clouds.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class MainView : public GlobalView {
public:
    static Ref<MainView> create();

    bool GetIn() override;
    void onEnter() override;
    void onExit() override;

    // Opens the screen of the sender's tag.
    void MenuItemSel(Node& sender);
    // Shows the badges that apply, from left to right.
    void CheckMission();
    // Polls the server first.
    void CheckTask();

    // Sends one more cloud across the sky.
    void palyFuyun();

    // Opens the first-login reward, once a day and never in the tutorial.
    static void offerDailyReward();

    // The moving picture of the task badge.
    static Ref<Sprite> taskBadgeFace();

    Ref<MenuItem> taskButton;
    Ref<MenuItem> bossButton;
    Ref<MenuItem> dimenButton;
    Ref<MenuItem> chatButton;

private:
    void addButtons();
    void addClouds();
};

}  // namespace vaskor
