/*
 * Builds the badges that show a hero's type and passes sound names on to `GLSound`. Both badge
 * functions look the type up in one table: an unknown type gives no list badge at all, but still a
 * corner badge, only without a type picture. The pictures come from `GLRes` and may be null.
 */
#include "GameKit.h"

#include "Common.h"
#include "GLRes.h"
#include "GLSound.h"
#include "HeroTypes.h"
#include "Shutdown.h"

#include <algorithm>

namespace vaskor {
namespace {

struct TypePictures {
    std::string_view type;
    const char* listBadge;
    const char* cardBadge;
};

constexpr TypePictures kTypePictures[] = {
    {HERO_TYPE_HEAL, "列表-恢复属性.png", "属性-恢复.png"},
    {HERO_TYPE_TANK, "列表-肉盾属性.png", "属性-肉盾.png"},
    {HERO_TYPE_MELEE, "列表-近战属性.png", "属性-近战.png"},
    {HERO_TYPE_RANGED, "列表-远程属性.png", "属性-远程.png"},
    {HERO_TYPE_BUFF, "列表-加强属性.png", "属性-加强.png"},
    {HERO_TYPE_MATERIAL, "列表-素材属性.png", "属性-素材.png"},
    {HERO_TYPE_MAGE, "列表-法师属性.png", "属性-法师.png"},
};

// Above the 0 of the type picture, which sits in the same corner.
constexpr int kBonusZ = 10;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHoldSeconds = 2.5f;

const ResetAtShutdown kReset{[] {
    GameKit::server_url.clear();
    GameKit::selected_server_id = -1;
}};

const TypePictures* picturesOf(std::string_view type) {
    const auto* entry = std::ranges::find(kTypePictures, type, &TypePictures::type);
    return entry == std::end(kTypePictures) ? nullptr : entry;
}

Ref<Sprite> addInCorner(Node& badge, const std::string& picture, int z) {
    return badge.add(GLRes::getSprite(picture), {.at = Point(), .z = z, .anchor = kLowerLeft});
}

// Both cycles last 5.6 seconds, which keeps them in step. The type fades out from 2.5 to 2.8, the
// bonus fades in from 2.8 to 3.1, and the type returns from 5.3 to 5.6. Either picture may be
// null.
void showInTurn(const Ref<Sprite>& bonus, const Ref<Sprite>& type) {
    const Action hold = act::delay(kHoldSeconds);
    const Action fadeOut = act::fadeOut(kFadeSeconds);
    const Action fadeIn = act::fadeIn(kFadeSeconds);
    if (bonus) bonus->run(act::forever(act::sequence({fadeOut, hold, fadeIn, hold})));
    if (type) type->run(act::forever(act::sequence({hold, fadeOut, hold, fadeIn})));
}

}  // namespace

Ref<Sprite> GameKit::attributeSprite(std::string_view type) {
    const TypePictures* pictures = picturesOf(type);
    return pictures ? GLRes::getSpriteWithFrameName(pictures->listBadge) : nullptr;
}

Ref<Sprite> GameKit::getCardLeftDown(std::string_view /*rarity*/, std::string_view type, int bonus) {
    // Without its picture the badge is still there, empty, to carry the type and the bonus.
    auto badge = make<Sprite>(GLRes::getFrame("uncommon.png"));
    const TypePictures* pictures = picturesOf(type);
    const auto typePicture = pictures ? addInCorner(*badge, pictures->cardBadge, 0) : nullptr;
    // A bonus of 3 asks for "加3红.png". Without a bonus no action runs, and the type picture stays
    // in view.
    const auto bonusPicture =
        bonus > 0 ? addInCorner(*badge, fmt::format("加{}红.png", bonus), kBonusZ) : nullptr;
    if (bonus > 0) showInTurn(bonusPicture, typePicture);
    return badge;
}

void GameKit::playEffect(const char* name) {
    GLSound::shareGLSound().playSound(name);
}

void GameKit::switchMusic(const char* name) {
    // With `musicOn` off neither call does anything, so a track already playing goes on.
    GLSound::shareGLSound().stopMusic();
    GLSound::shareGLSound().playMusic(name);
}

}  // namespace vaskor
