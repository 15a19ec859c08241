// The steps that the journeys through the activity hub share.
#pragma once

#include <algorithm>

#include "GameData.h"
#include "Journey.h"

namespace vaskor {

class ActivityTest : public Journey {
protected:
    void openHub() {
        press("活动按钮");
        expectView(VIEW_ACTIVITIES);
    }

    // Drags the strip on until the tab is within reach.
    void pressTab(const std::string& name) {
        const Target tab = Target("活动选择-" + name).within({60, 810, 520, 150});
        for (int drags = 0; drags < 4 && !shows(tab); ++drags) {
            drag({500, 865}, {300, 865}, 1);
            wait(1);
        }
        press(tab);
    }

    void loginToTab(const std::string& name) {
        loginAs();
        openHub();
        pressTab(name);
    }

    void pressButton(const std::string& caption) { press(Target(caption).exactly()); }

    void confirmBox(const std::string& text) {
        expect(text);
        wait(0.5);
        pressButton("确定");
        wait(0.5);
    }

    // Presses "充值" and comes back.
    void visitRecharge() {
        wait(0.5);
        pressButton("充值");
        expectView(VIEW_RECHARGE);
        press("返回按钮");
        expectView(VIEW_ACTIVITIES);
    }

    static long tasksTitled(const std::string& title) {
        return std::ranges::count(gameData.taskList, title, &TaskData::title);
    }
};

}  // namespace vaskor
