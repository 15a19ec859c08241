// The first step of a new player's registration: the choice of one of three starting heroes.
#pragma once

#include <array>

#include "Common.h"

namespace vaskor {

class Answer;
class GLSprite;

class RegScene : public Scene {
public:
    static constexpr int kHeroCount = 3;

    /// Takes the starting heroes from a new player's entry answer, for every hero choice from now on.
    static void keepEntryAnswer(const Answer& entryAnswer);

    /// The first hero is chosen.
    static Ref<Scene> scene();

private:
    struct Offer {
        Ref<GLSprite> card;
        Ref<Sprite> figure;
        Ref<Sprite> name;
    };

    void init();
    void addConfirmButton();
    void CreateSeleHero(int index);
    void HeroSeled(Node& card);
    static void HeroOut(const Offer& offer);
    void ShowInput();

    std::array<Offer, kHeroCount> offers_;
    int selectedCard = 0;
};

}  // namespace vaskor
