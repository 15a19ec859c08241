// The story that a new player sees first: three panels that pan by under their captions, 38 s in all. Its
// end, or the skip button, leads to the choice of the starting hero.
#pragma once

#include <string_view>

#include "Answer.h"
#include "Common.h"

namespace vaskor {

class OpeningView : public Layer {
public:
    /// The entry answer is passed on to the hero choice.
    static Ref<Scene> scene(const Answer& entryAnswer);

    void onEnter() override;
    void onExit() override;

private:
    void OpeningViewRuning();
    void OpeningView1Runing();
    void OpeningView2Runing();
    void OpeningView3Runing();
    void OpeningViewEndRuning();

    /// A picture in the lower left corner, transparent until it is faded in.
    Ref<Sprite> addScenery(std::string_view name, int z);
    /// Whether a caption that has faded out is also hidden.
    enum class Afterwards { Hide, Stay };
    void addCaption(std::string_view name, float delay, float holdSeconds, Afterwards afterwards);
    void jumpBtn();

    void changVol();
    void finishMusicFade();

    Answer entryAnswer;
    /// The ground behind the panels, which shows between them.
    Ref<ColorLayer> fadeLayer;
    Ref<Sprite> maskSprite;
    float musicVolume = 0;
};

}  // namespace vaskor
