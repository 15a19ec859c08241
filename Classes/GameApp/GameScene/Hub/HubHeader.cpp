/*
 * Lays the header over the top of the hub and shows the player's values in it. The constructor
 * adds the frame, then a menu with the two buttons, then a panel of the frame's size that holds
 * the values and the notice line. The labels and the experience bar are kept, so that refresh can
 * move them to the current record without rebuilding anything.
 */
#include "HubHeader.h"

#include "GLBMFont.h"
#include "GameData.h"
#include "NoticeLine.h"
#include "ViewIds.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// Used twice: as the visible frame and as the face of the unseen profile button.
constexpr const char* kFrame = "大底框上.png";
constexpr const char* kNumberFont = "whilefont.fnt";

// On the hub
constexpr int kMenuZ = 2;
// Above the menu, so the values are drawn over the buttons.
constexpr int kPanelZ = 3;
constexpr float kProfileButtonX = 210;
constexpr Point kSystemButtonAt{591, 880};

// On the panel
constexpr int kValueZ = 2;
constexpr Point kNameAt{27, 62};
constexpr Point kLevelAt{295, 75};
constexpr Point kIngotsAt{400, 60};
constexpr Point kCoinsAt{400, 17};
constexpr Point kExpBarAt{183, 35};
constexpr Point kExpAt{182, 34};
constexpr Point kMaxAt{188, 33};
constexpr Point kNoticeMaskAt{kScreenCentre.x, 132};

constexpr float kExpBarSeconds = 0.2f;

}  // namespace

HubHeader::HubHeader(Node& hub, Handler onProfile, Handler onSystem) {
    const auto frame = picture(kFrame);
    // Half the frame's height below the top edge, so the frame ends flush with it. A frame 160
    // high on a design of 960 would be centred at 880.
    const Point top{kScreenCentre.x, kDesignSize.height - frame->height() / 2};
    hub.add(frame, top);

    const auto upMenu = addMenu(hub, kMenuZ);
    // The face gives the button its touch area, and opacity 0 hides it. Centred at x 210 instead
    // of the middle, it is shifted to the left, towards the name and the experience.
    upbg = upMenu->add(button(kFrame, std::move(onProfile)), {kProfileButtonX, top.y}, 2);
    upbg->setEnabled(false);
    upbg->setOpacity(0);
    // Several screens switch it off and leave it in sight.
    systemBtn = upMenu->add(button("首页-系统按钮1.png", "首页-系统按钮2.png",
                                   switchedOffFace("首页-系统按钮1.png"), std::move(onSystem)),
                            {.at = kSystemButtonAt, .z = 6, .tag = VIEW_SYSTEM});

    // With the frame's size and a centred anchor the panel covers the frame exactly, so the places
    // of the values count from the frame's lower left corner.
    const auto panel = hub.add(make<Node>(), {.at = top, .z = kPanelZ, .anchor = kCentred});
    panel->setSize(frame->size());
    addPlayerValues(*panel);
    noti = panel->add(make<NoticeLine>());
    panel->add(picture("公告遮罩.png"), kNoticeMaskAt);
}

// Called once, from the constructor, before anything can call refresh, which uses the labels made
// here.
void HubHeader::addPlayerValues(Node& panel) {
    const PlayerData& player = gameData.playerData;
    const auto money = [&](int amount, Point at) {
        return panel.add(GLBMFont::create(amount, kNumberFont), {.at = at, .z = kValueZ, .scale = 0.9f});
    };
    const bool atTop = player.level >= kTopLevel;

    panel.add(label(player.name, 27), {.at = kNameAt, .z = kValueZ, .anchor = kLowerLeft});
    outNode1 =
        panel.add(progressBar("经验槽.png", percentOf(player.exp, player.exp_limit)), kExpBarAt, kValueZ);
    if (atTop) panel.add(bitmapLabel("MAX"), {.at = kMaxAt, .z = kValueZ, .scale = 0.8f});
    levelLabel =
        panel.add(levelFontLabel(player.level), {.at = kLevelAt, .z = kValueZ, .anchor = kMiddleRight});
    ingotLabel = money(player.ingot, kIngotsAt);
    coinLabel = money(player.coin, kCoinsAt);
    // Created at the top level as well, though hidden there, so that refresh can set it without
    // asking for the level.
    explabel = panel.add(GLBMFont::create(player.exp, kNumberFont, player.exp_limit),
                         {.at = kExpAt, .z = kValueZ, .anchor = kCentred, .scale = 0.8f, .visible = !atTop});
}

// The numbers are set directly and the bar glides to its new length in kExpBarSeconds. The name is
// left as it was built.
void HubHeader::refresh() {
    const PlayerData& player = gameData.playerData;
    coinLabel->setString(player.coin);
    levelLabel->setText(levelText(player.level));
    ingotLabel->setString(player.ingot);
    explabel->setString(player.exp, player.exp_limit);
    outNode1->run(act::progressTo(kExpBarSeconds, percentOf(player.exp, player.exp_limit)));
}

}  // namespace vaskor
