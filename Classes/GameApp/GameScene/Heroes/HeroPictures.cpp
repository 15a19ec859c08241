#include "HeroPictures.h"

#include "Widgets.h"

namespace vaskor {

Ref<Sprite> elementFrame(const std::string& element) {
    return picture("列表_" + element + ".png");
}

Ref<Sprite> chooseHeroPrompt() {
    const auto turnTo = [](float scale, int opacity) {
        return act::spawn({act::scaleTo(0.6f, scale), act::fadeTo(0.6f, opacity)});
    };
    auto prompt = picture("技能学习-选择英雄.png");
    prompt->run(act::forever(act::sequence({turnTo(0.75f, 127), turnTo(1, 255)})));
    return prompt;
}

}  // namespace vaskor
