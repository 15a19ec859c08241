// The base of the activity hub's tabs: the titled top panel, the large picture under it, and the round button
// that most tabs have.
#pragma once

#include <string>

#include "GlobalView.h"
#include "Pictures.h"

namespace vaskor {

class GLSprite;

inline constexpr ButtonArt kRoundRedButton{"圆弧按钮红1.png", "圆弧按钮红2.png"};

class RiskTab : public GlobalView {
public:
    void onExit() override;

protected:
    static constexpr Point kBackdropAt{320, 420};
    // On the backdrop, where a tab tells how many goes are left.
    static constexpr Point kSentenceAt{320, 123};

    // Opens the activity pack and adds the panel with the title of `riskViewId`.
    void addTopPanel(int z = 2);
    // Its texture is released when the tab leaves. A missing picture leaves an empty place of the usual size.
    Ref<Node> addBackdrop(const std::string& name, int z = 0, Point at = kBackdropAt);

    static Ref<GLSprite> roundButton(const ButtonArt& art, std::string caption, Handler handler);

    // The recharge screen, which returns to this tab.
    static void openRecharge();
    // Offers that screen when the answer is a refusal for lack of ingots, and tells whether it was.
    static bool offerRecharge(const Answer& answer);
    // Whether a refusal has come after the tab has gone, its screen replaced from outside while the answer
    // was on its way. It is then not shown: its box or question would stand over the screen that came next.
    bool refusedTooLate(const Answer& answer) const;

private:
    std::string backdropName_;
};

}  // namespace vaskor
