/*
 * Gives the activity tabs their shared panel, backdrop, button and handling of refusals. A tab
 * builds its parts through the helpers here, and onExit releases the backdrop that was named last.
 */
#include "RiskTab.h"

#include "Answer.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "RechargeQuestion.h"
#include "RiskMainView.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTopPanelAt{320, 773};
constexpr int kTopPanelTag = 99;
constexpr Size kBackdropSize{640, 640};
constexpr Point kCaptionAt{-30, -24};

}  // namespace

void RiskTab::onExit() {
    GlobalView::onExit();
    if (!backdropName_.empty()) GLRes::unloadTexture(backdropName_);
}

void RiskTab::addTopPanel(int z) {
    loadSheet("res.activity");
    // The title follows riskViewId, so the hub sets that before it builds a tab.
    add(picture("活动-顶部2.png"), {.at = kTopPanelAt, .z = z, .tag = kTopPanelTag})
        ->add(RiskMainView::setTitle(gameData.riskViewId), {.z = 3});
}

Ref<Node> RiskTab::addBackdrop(const std::string& name, int z, Point at) {
    backdropName_ = name;
    const auto backdrop = add(picture(name), at, z);
    // Tabs place their parts on the backdrop by coordinates, which need a size even without a
    // picture.
    if (!backdrop->frame()) backdrop->setSize(kBackdropSize);
    return backdrop;
}

Ref<GLSprite> RiskTab::roundButton(const ButtonArt& art, std::string caption, Handler handler) {
    auto button = GLSprite::create(art, std::move(handler));
    button->add(shadowLabel(std::move(caption), 36, kWhite, kLowerLeft), kCaptionAt);
    return button;
}

void RiskTab::openRecharge() {
    MainFrameScene::getStorCredit(VIEW_ACTIVITIES);
}

bool RiskTab::offerRecharge(const Answer& answer) {
    if (answer.code() != REPLY_CODE_NO_INGOTS) return false;
    askToRecharge({.title = "", .returnViewId = VIEW_ACTIVITIES});
    return true;
}

bool RiskTab::refusedTooLate(const Answer& answer) const {
    // A success is never too late: callers still apply its player data.
    return !answer.ok() && !running();
}

}  // namespace vaskor
