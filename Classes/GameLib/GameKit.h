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

    /// Returns to the state before any server was chosen.
    static void forgetServer();

    /// The list badge of a hero type word such as "近战型"; null for any other text.
    static std::shared_ptr<engine::Sprite> attributeSprite(std::string_view type);

    /// The corner badge of the large hero card, the same for every rarity. It shows the type, and with a
    /// `bonus` above 0 the type and the bonus in turn.
    static std::shared_ptr<engine::Sprite> getCardLeftDown(std::string_view rarity, std::string_view type,
                                                           int bonus);

    static void playClickSound();
    static void playArrowSound();
    static void playArrowMissSound();
    static void playGetEquip();
    static void playMeetBoss();
    static void playpullcardfan();
    static void playuseitem();
    static void playdrop();
    static void playequip();
    static void playgetbounes();
    static void playLevelup();
    static void playJump();
    static void playInExplore();

    // Music: each takes the place of the track that is playing.
    static void playGameBackground();
    static void playFight();
    static void playSearchBackground();
    static void playLogin();

    // The cues for opening each area of the game. They are silent.
    static void playInWar() {}
    static void playInActivity() {}
    static void playInTask() {}
    static void playInBag() {}
    static void playInTeam() {}
    static void playInPk() {}
    static void playInFriend() {}
    static void playInShop() {}
};

}  // namespace vaskor
