// The evolution screen: the paths that the server offers a hero, the hero before and after the chosen one,
// and the equipment that it uses up.
#pragma once

#include <array>

#include "GlobalView.h"
#include "Record.h"
#include "Resender.h"

namespace vaskor {

class CardSprite;
class GLSprite;
struct EquipData;
struct HeroData;

class HeroEvolveView : public GlobalView {
public:
    // Also asks for the paths. The caller adds the screen to the hub at Z_HERO_SCREEN. Never null.
    static Ref<HeroEvolveView> create(const Ref<HeroData>& hero, int requiredLevel);

    HeroEvolveView(Ref<HeroData> evolving, int level) : hero(std::move(evolving)), requiredLevel_(level) {}
    bool GetIn() override;
    void onEnter() override;

    // Draws the paths and chooses the first.
    void showEvolution();

    void submitEvolve();
    void returnSel();

    Ref<HeroData> hero;
    Ref<GLSprite> startButton;
    Ref<GLSprite> backButton;

private:
    static constexpr int kPlaces = 5;
    static constexpr int kNoPath = -1;

    void addFrame();
    void addPlaces();
    void requestPaths();
    void getEvolutionFinish(const Answer& answer);

    void selectEvolution(Node& icon);
    // `result` is not read while no path is chosen.
    void showUpgradeCard(JsonView result);
    void showResult(JsonView result);
    // Gives whether a missing piece blocks the start.
    bool showRequirements(JsonView requirements);
    void showEquip(Node& icon);
    void allowStart(bool allowed);

    void submitEvolveFinish(const Answer& answer);
    void sureEvolveAction();

    int requiredLevel_;
    Json::Value paths_;
    int selectedPath_ = kNoPath;
    bool evolved_ = false;
    Resender resender_;
    Records<EquipData> requirementEquips_;  // by place; null where nothing is required

    Ref<Node> contentFrame_;
    Ref<CardSprite> heroCard_;
    Ref<CardSprite> resultCard_;
    Ref<Node> resultBadge_;
    std::array<Ref<Node>, kPlaces> pathFrames_;
    std::array<Ref<Node>, kPlaces> materialFrames_;
};

}  // namespace vaskor
