// What the exploration screen tells of its stage: the bottom panel with the title, the story and the terms of
// a step, the explore button with the stamina gauge, and the completion bar.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class GLSprite;

class ExplorePanel : public Node {
public:
    // The hub keeps the gauge up to date for as long as the panel is in the scene.
    static Ref<ExplorePanel> create(bool inGate, Handler onExplore);

    void onExit() override;

    void showTitle(const std::string& title);
    void showStory(const std::string& story);
    void showStepTerms(int gold, int exp, int stamina);
    // The completion on entering the stage, and its growth with a step.
    void showProgress(int percent);
    void advanceProgress(int percent);
    // The button's caption.
    void showExploring(bool exploring);
    void settleGauge();

private:
    void addExploreButton(Handler onExplore);
    void addCompletionBar();

    Ref<ProgressBar> phypro;
    Ref<GLSprite> exploreCaption;
    Ref<ProgressBar> progressBar_;
    Ref<Label> progressLabel;
    Ref<BitmapLabel> stepExpLabel;
    Ref<BitmapLabel> stepGoldLabel;
    Ref<BitmapLabel> stepPhyLabel;
};

}  // namespace vaskor
