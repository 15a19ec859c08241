// The fixture of the battle's journeys: the veteran at the hub, and the ways to start a fight from there.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Answer.h"
#include "BattleScene.h"
#include "CardSprite.h"
#include "GLUserData.h"
#include "GameData.h"
#include "HubLayers.h"
#include "Journey.h"
#include "StageBattle.h"

namespace vaskor {

class BattleJourney : public Journey {
protected:
    static constexpr const char* kWave = "10005";
    static constexpr const char* kResult = "10006";
    static constexpr const char* kRevive = "10044";
    static constexpr const char* kForward = "前进图标";

    void enterStage() { driver::enterThreeWaveStage(*this); }

    /// Replays a script of the test's own, whose result request is answered with `result`.
    void replay(std::string_view script, const std::string& result = R"({"state": true})",
                int kind = BATTLE_KIND_DUNGEON) {
        server().replaceAnswer(kResult, result);
        gameData.updatePlayerFightForm();
        const BattleValues values{
            .dupMainId = driver::kThreeWaveArea, .dupId = driver::kThreeWaveStage, .battleKind = kind};
        viewLayer.removeAllChildren();
        const auto screen = viewLayer.add(make<Layer>());
        BattleScene::takeOver(*screen, Answer(GLJson::tryParse(script).value()), values);
    }

    /// The position of the team's hero of that number, in the order of the battle array.
    static int placeOf(int member) { return gameData.playerData.fightFormList.at(member)->pos; }

    /// The cards with a face that stand on that position.
    std::vector<Ref<CardSprite>> cardsAt(int position) const {
        std::vector<Ref<CardSprite>> cards;
        for (const auto& child : view(VIEW_BATTLE)->children()) {
            const auto card = std::dynamic_pointer_cast<CardSprite>(child);
            if (card && !card->isEmpty() && card->getIndex() == position) cards.push_back(card);
        }
        return cards;
    }

    /// The pictures of that name anywhere on the battle, seen or not, in drawing order.
    std::vector<Ref<Sprite>> picturesOnBattle(std::string_view name) const {
        std::vector<Ref<Sprite>> found;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            for (const auto& child : node.children()) {
                const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
                if (sprite && sprite->frame() && sprite->frame()->name.find(name) != std::string::npos) {
                    found.push_back(sprite);
                }
                visit(*child);
            }
        };
        visit(*view(VIEW_BATTLE));
        return found;
    }

    static bool unseen(const Node& node) { return !node.visible() || node.opacity() == 0; }

    static int starsOfStage() {
        const auto area = findById(gameData.dupList, driver::kThreeWaveArea);
        return findById(area->dup, driver::kThreeWaveStage)->pass_star;
    }
};

}  // namespace vaskor
