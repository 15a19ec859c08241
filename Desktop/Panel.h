// The base of what the activity lays over the game. On a phone these are native views, so a panel uses none
// of the game's art, takes its touches before the game does and stays up when the scene changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace desktop {

class Panel : public engine::Node {
public:
    /// Where a panel lies among the others. The web view is part of the game's own screen, and the payment
    /// page a screen of its own that covers it, so a page shown later never hides a payment or takes its
    /// taps.
    enum class Rank { InTheGame, OverTheGame };

    /// Hands an address to the browser; false when no browser could be started.
    using Opener = std::function<bool(const std::string& url)>;

    /// Touches inside `area` never reach the game.
    Panel(const engine::Rect& area, Rank rank);

    void show();
    void dismiss();

    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;

protected:
    static constexpr engine::Color kPaper{246, 243, 236};
    static constexpr engine::Color kInk{44, 46, 54};
    static constexpr engine::Color kFaintInk{112, 116, 128};
    static constexpr engine::Color kAccent{38, 110, 196};
    /// Over the game, behind a page of its own.
    static constexpr engine::Color kShade{0, 0, 0, 160};

    // All places are in the panel's own coordinates.
    /// A page of its own over the whole game: the game shaded, the page's sheet and a title bar along its
    /// top.
    void addPage(const engine::Rect& sheet, const std::string& title);
    engine::Ref<engine::Node> addBox(const engine::Rect& area, engine::Color fill);
    /// Centred on `at` and wrapped to `width`.
    engine::Ref<engine::Label> addText(const std::string& text, engine::Point at, float fontSize,
                                       engine::Color color, float width = 0);
    void addButton(const std::string& caption, const engine::Rect& area, engine::Color fill,
                   std::function<void()> action);
    /// A page's address, centred on `at` and wrapped to `width`, above a hint: a click on `area` opens the
    /// address, and if no browser can be started the hint says so, since the page is then out of reach.
    engine::Ref<engine::Label> addAddress(const engine::Rect& area, engine::Point at, float width,
                                          Opener open);
    /// Areas that were added earlier are tried first.
    void onClick(const engine::Rect& area, std::function<void()> action);

private:
    struct HotSpot {
        engine::Rect area;
        std::function<void()> action;
    };

    void joinRunningScene();

    Rank rank_;
    std::vector<HotSpot> hotSpots_;
    /// Runs outside any scene, so that its timer outlives the scene that the panel is in.
    engine::Ref<engine::Node> keeper_;
};

}  // namespace desktop
