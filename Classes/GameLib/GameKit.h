// Utilities that all screens share: the hero type badges, the game's sounds and the chosen game server.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace vaskor {

class GameKit {
public:
    GameKit() = delete;

    /// The base address and the id of the game server that the player has chosen.
    static inline std::string server_url;
    static inline int selected_server_id = -1;

    /// The list badge of a hero type word such as "近战型"; null for any other text.
    static std::shared_ptr<engine::Sprite> attributeSprite(std::string_view type);

    /// The corner badge of the large hero card, the same for every rarity. It shows the type, and with a
    /// `bonus` above 0 the type and the bonus in turn.
    static std::shared_ptr<engine::Sprite> getCardLeftDown(std::string_view rarity, std::string_view type,
                                                           int bonus);

    static void playClickSound() { playEffect("e_button.wav"); }
    static void playArrowSound() { playEffect("m_attatc_arrow.wav"); }
    static void playArrowMissSound() { playEffect("m_attatc_arrowmiss.wav"); }
    static void playGetEquip() { playEffect("getequip.wav"); }
    static void playMeetBoss() { playEffect("m_explore_meetboss.wav"); }
    static void playpullcardfan() { playEffect("m_main_fanpoint.wav"); }
    static void playuseitem() { playEffect("m_main_useitem.wav"); }
    static void playdrop() { playEffect("m_main_drop.wav"); }
    static void playequip() { playEffect("m_main_equip.wav"); }
    static void playgetbounes() { playEffect("m_explore_bouns.wav"); }
    static void playLevelup() { playEffect("e_levelup.wav"); }
    static void playJump() { playEffect("jump.wav"); }
    static void playInExplore() { playEffect("e_in_explore.wav"); }

    // Music: each takes the place of the track that is playing.
    static void playGameBackground() { switchMusic("m_main.mp3"); }
    static void playFight() { switchMusic("m_fight.mp3"); }
    static void playSearchBackground() { switchMusic("m_explore.mp3"); }
    static void playLogin() { switchMusic("m_welcome.mp3"); }

    // The cues for opening each area of the game. They are silent.
    static void playInWar() {}
    static void playInActivity() {}
    static void playInTask() {}
    static void playInBag() {}
    static void playInTeam() {}
    static void playInPk() {}
    static void playInFriend() {}
    static void playInShop() {}

private:
    static void playEffect(const char* name);
    static void switchMusic(const char* name);
};

}  // namespace vaskor
