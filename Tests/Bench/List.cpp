// The `list` figure: opening the hero list with a thousand heroes, against opening it with forty.
#include "Driver.h"
#include "Figure.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "SignIn.h"
#include "engine/Log.h"
#include "heroView.h"

namespace vaskor {
namespace {

constexpr std::size_t kManyHeroes = 1000;
constexpr std::size_t kFewHeroes = 40;

// The player's heroes, filled up with copies of them that are not in the team.
Records<HeroData> collectionOf(std::size_t size) {
    Records<HeroData> heroes = gameData.heroList;
    for (std::size_t index = 0; heroes.size() < size; ++index) {
        const auto copy = std::make_shared<HeroData>(*heroes[index]);
        copy->id = heroes.back()->id + 1;
        copy->inteam = copy->is_leader = 0;
        heroes.push_back(copy);
    }
    return heroes;
}

double measureList() {
    const engine::LogSink usualLog = engine::setLogSink([](std::string_view) {});
    driver::Driver driver({.user = "veteran"});
    driver.device().launch();
    driver::reachLoginFace(driver);
    driver::enterHub(driver);

    Records<HeroData> many = collectionOf(kManyHeroes);
    Records<HeroData> few = collectionOf(kFewHeroes);
    const auto openWith = [&](Records<HeroData>& heroes) {
        gameData.heroList.swap(heroes);
        MainFrameScene::setContentVIew(heroView::create());
        driver.step();
        gameData.heroList.swap(heroes);
    };
    const double ratio = bench::timeRatio([&] { openWith(many); }, [&] { openWith(few); });
    engine::setLogSink(usualLog);
    return ratio;
}

const bench::Figure list{"list", 2, measureList};

}  // namespace
}  // namespace vaskor
