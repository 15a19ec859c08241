#include "RegScene.h"

#include "Answer.h"
#include "RegInputScene.h"
#include "Sheets.h"
#include "Shutdown.h"
#include "Widgets.h"

namespace vaskor {
namespace {

struct StartingHero {
    /// What the names of the hero's pictures begin with.
    const char* stem;
    Point cardAt;
    Point figureAt;
    Point nameAt;
};

constexpr StartingHero kStartingHeroes[RegScene::kHeroCount] = {
    {"赵云", {113, 144}, {297, 542}, {491, 452}},
    {"聂小倩", {314, 138}, {400, 549}, {150, 684}},
    {"李广", {525, 140}, {326, 556.5}, {162.5, 461}},
};

constexpr Point kConfirmAt{320, 305};
constexpr Point kSlideInOffset{600, 0};
// Where the heroes that are not chosen wait at first.
constexpr float kOutOfSightX = 2000;
constexpr float kSlideInSeconds = 0.2f;

constexpr int kFigureZ = 4;
constexpr int kTopFrameZ = 6;
constexpr int kCardZ = 8;
constexpr int kConfirmZ = 10;

/// Outlives the scene, since the nickname entry's back button builds a new one.
Json::Value initHeroes;
const ResetAtShutdown kReset{[] { initHeroes = {}; }};

void slideIn(Node& node, Point place) {
    node.setPosition(place + kSlideInOffset);
    node.setVisible(true);
    node.run(act::moveTo(kSlideInSeconds, place));
}

}  // namespace

void RegScene::keepEntryAnswer(const Answer& entryAnswer) {
    initHeroes = entryAnswer["sys_data"]["initHero"].raw();
}

Ref<Scene> RegScene::scene() {
    auto scene = make<RegScene>();
    scene->init();
    return scene;
}

void RegScene::init() {
    loadSheet("res.reg");
    add(picture("选人底框.png"), kScreenCentre);
    add(picture("选人顶框.png"), kScreenCentre, kTopFrameZ);
    addConfirmButton();
    for (int index = 0; index < kHeroCount; ++index) CreateSeleHero(index);
}

void RegScene::addConfirmButton() {
    const auto face = picture("选人确定按钮.png");
    face->run(pulsing());
    add(GLSprite::create(face, {this, &RegScene::ShowInput}), kConfirmAt, kConfirmZ);
}

void RegScene::CreateSeleHero(int index) {
    const StartingHero& hero = kStartingHeroes[index];
    const std::string stem = hero.stem;
    const std::string dimCard = stem + "选人卡片2.png";

    Offer& offer = offers_[index];
    offer.card = add(GLSprite::create(stem + "选人卡片1.png", dimCard, dimCard, {this, &RegScene::HeroSeled}),
                     {.at = hero.cardAt, .z = kCardZ, .tag = index});
    const bool chosen = index == selectedCard;
    const auto placeOf = [chosen](Point place) { return chosen ? place : Point{kOutOfSightX, place.y}; };
    offer.figure = add(picture(stem + "选人大图.png"), placeOf(hero.figureAt), kFigureZ);
    offer.name = add(picture(stem + "名.png"), placeOf(hero.nameAt), kFigureZ);
    if (!chosen) offer.card->setEnable(false);
}

void RegScene::HeroSeled(Node& card) {
    if (card.tag() == selectedCard) return;
    HeroOut(offers_[selectedCard]);
    selectedCard = card.tag();

    const Offer& offer = offers_[selectedCard];
    offer.card->setEnable(true);
    slideIn(*offer.name, kStartingHeroes[selectedCard].nameAt);
    slideIn(*offer.figure, kStartingHeroes[selectedCard].figureAt);
}

void RegScene::HeroOut(const Offer& offer) {
    offer.card->setEnable(false);
    offer.figure->setVisible(false);
    offer.name->setVisible(false);
}

void RegScene::ShowInput() {
    const int chosenHeroId = JsonView(initHeroes)[selectedCard]["hero_id"].integer();
    director().replaceScene(RegInputScene::scene(chosenHeroId));
}

}  // namespace vaskor
