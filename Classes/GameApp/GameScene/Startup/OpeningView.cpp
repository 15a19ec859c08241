#include "OpeningView.h"

#include <vector>

#include "GLRes.h"
#include "GLSound.h"
#include "GameKit.h"
#include "RegScene.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr int kPanelZ = 2;
constexpr int kMaskZ = 3;
constexpr int kCaptionZ = 4;
constexpr int kSkipButtonZ = 20;
constexpr Point kSkipButtonCorner{640, 940};

constexpr std::string_view kMusicFade = "changVol";
constexpr float kMusicFadeInterval = 0.1f;
constexpr float kMusicFadeStep = 0.05f;

/// How a tall panel passes: it fades in, pans by `rise`, rests and fades out.
Action verticalPan(float rise) {
    return act::sequence({act::fadeIn(1), act::moveBy(9, {0, rise}), act::delay(1.5f), act::fadeOut(1)});
}

}  // namespace

Ref<Scene> OpeningView::scene(const Answer& entryAnswer) {
    auto scene = make<Scene>();
    scene->add(make<OpeningView>())->entryAnswer = entryAnswer;
    return scene;
}

void OpeningView::onEnter() {
    Layer::onEnter();
    OpeningViewRuning();
}

void OpeningView::onExit() {
    Layer::onExit();
    GLRes::unloadAllTexture();
}

// The panels

void OpeningView::OpeningViewRuning() {
    musicVolume = GLSound::shareGLSound().getMusicVol();
    schedule(kMusicFade, kMusicFadeInterval, &OpeningView::changVol);
    fadeLayer = add(make<ColorLayer>(kTransparent));
    fadeLayer->run(act::sequence({act::fadeOut(0.5f), act::call(this, &OpeningView::OpeningView1Runing)}));
}

void OpeningView::OpeningView1Runing() {
    loadSheet("res.newplayer");
    after(1, &OpeningView::jumpBtn);

    const auto panel = addScenery("开场1.jpg", kPanelZ);
    const float pan = kDesignSize.width - panel->width() / 2;
    panel->run(act::sequence({act::fadeIn(1), act::moveBy(6, {pan * 5 / 6, 0}),
                              act::spawn({act::moveBy(1, {pan / 6, 0}), act::fadeOut(1)}), act::delay(0.5f),
                              act::call(this, &OpeningView::OpeningView2Runing)}));
    addCaption("开场_对白1.png", 0.5f, 4.5f, Afterwards::Hide);
    maskSprite = addScenery("开场_遮罩.png", kMaskZ);
    maskSprite->run(act::sequence({act::fadeIn(1), act::delay(7), act::hide()}));
}

void OpeningView::OpeningView2Runing() {
    maskSprite->setVisible(false);
    GameKit::playFight();

    const auto panel = addScenery("开场2.jpg", kPanelZ);
    const float overhang = panel->height() - kDesignSize.height;
    panel->setPosition({0, -overhang});
    panel->run(act::sequence(
        {verticalPan(overhang), act::delay(2.5f), act::call(this, &OpeningView::OpeningView3Runing)}));
    addCaption("开场_对白2.png", 1.5f, 6.5f, Afterwards::Stay);
    fadeLayer->setColor(kWhite);
    fadeLayer->run(act::sequence({act::delay(11), act::fadeIn(1)}));
    addCaption("开场_对白3.png", 11.5f, 5, Afterwards::Hide);
}

void OpeningView::OpeningView3Runing() {
    const auto panel = addScenery("开场3.jpg", kPanelZ);
    const float overhang = panel->height() - kDesignSize.height;
    panel->run(act::sequence(
        {verticalPan(-overhang), act::delay(1.5f), act::call(this, &OpeningView::OpeningViewEndRuning)}));
    addCaption("开场_对白4.png", 5, 7, Afterwards::Stay);
    fadeLayer->setColor(kBlack);
    fadeLayer->run(act::sequence({act::delay(9), act::fadeIn(1), act::delay(2), act::fadeOut(1)}));
}

void OpeningView::OpeningViewEndRuning() {
    if (scheduled(kMusicFade)) finishMusicFade();
    RegScene::keepEntryAnswer(entryAnswer);
    director().replaceScene(RegScene::scene());
}

Ref<Sprite> OpeningView::addScenery(std::string_view name, int z) {
    auto scenery = add(picture(name), {.z = z, .anchor = kLowerLeft});
    scenery->setOpacity(0);
    return scenery;
}

void OpeningView::addCaption(std::string_view name, float delay, float holdSeconds, Afterwards afterwards) {
    std::vector<Action> steps{act::delay(delay), act::show(), act::fadeIn(1), act::delay(holdSeconds),
                              act::fadeOut(1)};
    if (afterwards == Afterwards::Hide) steps.push_back(act::hide());
    add(picture(name), {.at = kScreenCentre, .z = kCaptionZ, .visible = false})->run(act::sequence(steps));
}

void OpeningView::jumpBtn() {
    loadSheet("res.newplayer");
    const auto skip =
        button("跳过动画按钮1.png", "跳过动画按钮2.png", {this, &OpeningView::OpeningViewEndRuning});
    addMenu(*this, kSkipButtonZ)->add(skip, kSkipButtonCorner - skip->centre());
}

// The login music

void OpeningView::changVol() {
    if (musicVolume <= 0) return finishMusicFade();
    GLSound::shareGLSound().setMusicVol(musicVolume);
    musicVolume -= kMusicFadeStep;
}

void OpeningView::finishMusicFade() {
    unschedule(kMusicFade);
    const GLSound& sound = GLSound::shareGLSound();
    sound.stopMusic();
    // With the music switched off, a track may still be running at volume 0 and must stay silent.
    if (sound.musicOn) sound.setMusicVol(1);
}

}  // namespace vaskor
