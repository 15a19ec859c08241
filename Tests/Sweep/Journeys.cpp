#include "Journeys.h"

#include <algorithm>

namespace sweep {
namespace {

constexpr Journey kJourneys[] = {
    {"home", "veteran", R"(
        enter
        wait 20
        press 地图-奖励图标
        press 一键领取按钮
        wait 3
        tap 320 480
        press 返回按钮
    )"},
    {"newcomer", "newcomer", R"(
        press 进入游戏按钮
        press 跳过动画按钮
        press 选人确定按钮
        press input.png
        type 子龙
        press 注册-进入按钮
        guide
    )"},
};

}  // namespace

std::span<const Journey> journeys() {
    return kJourneys;
}

const Journey* findJourney(const std::string& name) {
    const auto journey = std::ranges::find(kJourneys, std::string_view(name), &Journey::name);
    return journey == std::end(kJourneys) ? nullptr : journey;
}

}  // namespace sweep
