// The hub's header: the notice line, the player's name, level, experience and money, and two buttons.
#pragma once

#include "Common.h"

namespace vaskor {

class GLBMFont;
class NoticeLine;

// From this level on "MAX" stands in place of the experience.
constexpr int kTopLevel = 100;

class HubHeader {
public:
    // Builds the header on the hub. The system button is tagged with its view id.
    HubHeader(Node& hub, Handler onProfile, Handler onSystem);

    // Counts the numbers to those of the player record.
    void refresh();

    // Unseen, over the player's values; it starts disabled.
    MenuItem& profileButton() { return *upbg; }
    MenuItem& systemButton() { return *systemBtn; }
    NoticeLine& noticeLine() { return *noti; }

private:
    void addPlayerValues(Node& panel);

    Ref<MenuItem> upbg;
    Ref<MenuItem> systemBtn;
    Ref<NoticeLine> noti;
    Ref<BitmapLabel> levelLabel;
    Ref<GLBMFont> ingotLabel;
    Ref<GLBMFont> coinLabel;
    Ref<GLBMFont> explabel;
    Ref<ProgressBar> outNode1;
};

}  // namespace vaskor
