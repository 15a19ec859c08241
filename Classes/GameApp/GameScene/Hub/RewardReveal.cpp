#include "RewardReveal.h"

#include <fmt/core.h>

#include <algorithm>

#include "CardSprite.h"
#include "EquipSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "Sheets.h"
#include "SlotWord.h"
#include "Widgets.h"
#include "ZOrders.h"

namespace vaskor {
namespace {

constexpr char kFramePicture[] = "获得卡片底图.png";
constexpr char kLightPicture[] = "获得卡片光线.png";
constexpr const char* kReleasedPictures[] = {
    kFramePicture,      "底图.png",         "获得卡片描述.png", "获得装备描述.png", "获得碎片描述.png",
    "获得碎片大字.png", "获得装备大字.png", "获得卡片大字.png", "升级底图.png",     kLightPicture,
};

constexpr Point kOffstage{2000, 480};
constexpr Point kLightTopAt{320, 960};
constexpr Point kCaptionAt{320, 760};
constexpr float kPauseSeconds = 2;

constexpr int kMenuZ = 6;
constexpr int kLightZ = 7;
constexpr int kContentZ = 9;
constexpr int kCardTextZ = 10;

// Equipment
constexpr Point kEquipmentPanelAt{320, 415};
constexpr Point kEquipmentIconAt{168, 580};
constexpr Point kEquipmentNameAt{163, 486};
constexpr Point kSlotAt{228, 436};
constexpr Point kBonusCaptionAt{410, 600};
constexpr Point kBonusValueAt{490, 597};
constexpr float kBonusPitch = 40;
constexpr Point kEquipmentIntroAt{87, 205};
constexpr TextBox kEquipmentIntroBox{{450, 70}, Align::Left};
constexpr Color kEquipmentNameColor{0, 228, 255};

// A card
constexpr Point kCardAt{320, 565};
constexpr Point kCardPanelAt{320, 245};
constexpr Point kHeroNameAt{320, 428};
constexpr float kStarPitch = 28;
constexpr TextBox kHeroIntroBox{{560, 200}, Align::Left};

// What tells the description of a hero from that of a fragment.
struct CardLayout {
    const char* panel;
    const char* nameKey;
    const char* catalogueKey;
    Point firstStarAt;
    Point introAt;
};

constexpr CardLayout kHeroLayout{"获得卡片描述.png", "hero_name", "hero_id", {200, 371}, {320, 80}};
constexpr CardLayout kFragmentLayout{"获得碎片描述.png", "chip_name", "card_id", {200, 368}, {320, 60}};

// The brief form: only a picture and a line
constexpr Point kBriefPictureAt{320, 540};
constexpr Point kCongratulationAt{320, 420};
constexpr Point kSmallOffstage{2320, 480};
constexpr Point kContinueAt{320, 280};
constexpr int kSmallRevealZ = 10;
constexpr int kSmallFrameZ = 7;

struct KindWords {
    int kind;
    const char* noun;
    const char* caption;
};

constexpr KindWords kKindWords[] = {
    {REVEAL_CARD, "卡片", "获得卡片大字.png"},   {REVEAL_EQUIPMENT, "武器", "获得装备大字.png"},
    {REVEAL_ARMOUR, "防具", "获得防具大字.png"}, {REVEAL_MOUNT, "坐骑", "获得坐骑大字.png"},
    {REVEAL_BOOK, "秘笈", "获得秘笈大字.png"},
};

constexpr std::pair<const char*, const char*> kBonusCaptions[] = {
    {"s_hp", "生命值文字.png"},  {"s_attack", "攻击力文字.png"},   {"s_avoid", "回避率文字.png"},
    {"s_hit", "命中率文字.png"}, {"s_knocking", "暴击率文字.png"},
};

constexpr std::pair<const char*, Point> kCardValues[] = {
    {"level", {234, 315}},
    {"hp", {490, 315}},
    {"witchcraft", {234, 266}},
    {"attack", {490, 266}},
};

// Null for an unknown kind.
const KindWords* wordsOf(int kind) {
    const auto* words = std::ranges::find(kKindWords, kind, &KindWords::kind);
    return words == std::end(kKindWords) ? nullptr : words;
}

Ref<Sprite> emptyPanel() {
    auto panel = make<Sprite>();
    panel->setSize(kDesignSize);
    return panel;
}

Action springOpen() {
    return act::sequence({act::hide(), act::scaleTo(0.001f, 0.1f), act::moveTo(0.001f, kScreenCentre),
                          act::show(), act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1)});
}

Ref<Node> equipmentIcon(JsonView reward) {
    return EquipSprite::create(reward["filesign"].text(), reward["level"].integer());
}

Ref<Node> heroCard(JsonView reward, Point at) {
    return CardSprite::create(Reveal::faceOf(reward), at);
}

void addBonuses(Node& frame, JsonView reward) {
    Point drop;
    for (const auto& [key, caption] : kBonusCaptions) {
        const int bonus = reward[key].integer();
        if (bonus < 1) continue;
        frame.add(picture(caption), {.at = kBonusCaptionAt - drop, .z = kContentZ, .anchor = kMiddleRight});
        frame.add(bitmapLabel(fmt::format("+{}", bonus)),
                  {.at = kBonusValueAt - drop, .z = kContentZ, .scale = 0.9f});
        drop.y += kBonusPitch;
    }
}

void addEquipment(Node& frame, JsonView reward) {
    frame.add(picture("获得装备描述.png"), kEquipmentPanelAt, kContentZ);
    frame.add(equipmentIcon(reward), {.at = kEquipmentIconAt, .z = kContentZ, .scale = 1.3f});
    frame.add(shadowLabel(reward["equip_name"].text(), 30, kEquipmentNameColor), kEquipmentNameAt, kContentZ);
    frame.add(shadowLabel(slotWord(reward["equip_type"].integer()), 23), kSlotAt, kContentZ);
    addBonuses(frame, reward);
    const std::string intro = gameData.findEquipRow(reward["equip_id"].integer())["intro"].text();
    frame.add(shadowLabel(intro, 25, kEquipmentIntroBox, kWhite, kLowerLeft), kEquipmentIntroAt, kContentZ);
}

Ref<Node> addCard(Node& frame, JsonView reward, const CardLayout& layout) {
    auto card = frame.add(heroCard(reward, kCardAt), {.z = kContentZ});
    card->run(GlobalView::cardAction(*card));
    frame.add(picture(layout.panel), kCardPanelAt, kContentZ);
    frame.add(shadowLabel(reward[layout.nameKey].text(), 30), kHeroNameAt, kCardTextZ);
    // As many as GameData::rarityStars gives, read from a number or a numeric text.
    const int stars = std::min(reward["uncommon"].integer(), RARITY_MAX);
    for (int i = 0; i < stars; ++i) {
        frame.add(picture("星星.png"), layout.firstStarAt + Point{kStarPitch * static_cast<float>(i), 0},
                  kCardTextZ);
    }
    for (const auto& [key, at] : kCardValues) {
        frame.add(bitmapLabel(std::to_string(reward[key].integer())),
                  {.at = at, .z = kCardTextZ, .scale = 0.85f});
    }
    const auto hero = findById(gameData.baseHeroList, reward[layout.catalogueKey].integer());
    const std::string intro = MainFrameScene::mainshortStr(hero ? hero->intro : "");
    frame.add(label(intro, 25, kHeroIntroBox), layout.introAt, kCardTextZ);
    return card;
}

void addContent(Node& frame, int kind, JsonView reward) {
    if (kind == REVEAL_CARD) return Reveal::addHero(frame, reward);
    if (kind == REVEAL_EQUIPMENT) return addEquipment(frame, reward);
    Reveal::addBriefForm(frame, kind, reward);
}

void DelayMainShowEquFinCanClose() {
    MainFrameScene::upgradeShowFin = true;
}

void loadPacks() {
    loadSheet("res.bag");
    GLRes::loadRes("res.equip.rzp");
    GLRes::loadRes("res.main.rzp");
}

}  // namespace

Ref<Node> Reveal::openFrame(GLModeLayer& modal, Handler onTap, Backing backing) {
    GameKit::playGetEquip();
    loadPacks();
    auto frame = modal.add(backing == Backing::Picture ? picture(kFramePicture) : emptyPanel(), kOffstage);
    frame->add(picture(kLightPicture), {.at = kLightTopAt, .z = kLightZ, .anchor = Point{0.5f, 1}});

    const auto menu = addMenu(*frame, kMenuZ);
    menu->add(button(kFramePicture, std::move(onTap)), kScreenCentre);
    modal.setSubMenu(menu);
    frame->run(springOpen());
    return frame;
}

void Reveal::releasePictures() {
    for (const char* name : kReleasedPictures) GLRes::unloadTexture(name);
}

void Reveal::addCaption(Node& frame, int kind) {
    if (const KindWords* words = wordsOf(kind)) frame.add(picture(words->caption), kCaptionAt, kContentZ);
}

void Reveal::addBriefForm(Node& frame, int kind, JsonView reward) {
    const KindWords* words = wordsOf(kind);
    if (!words) return;
    const bool card = kind == REVEAL_CARD;
    const std::string name = reward[card ? "hero_name" : "equip_name"].text();
    frame.add(label(fmt::format("恭喜你获得{}【{}】", words->noun, name), 30, kBlack), kCongratulationAt,
              kContentZ);
    frame.add(card ? heroCard(reward, kBriefPictureAt) : equipmentIcon(reward), kBriefPictureAt, kContentZ);
}

void Reveal::addHero(Node& frame, JsonView reward) {
    addCard(frame, reward, kHeroLayout);
}

void Reveal::addFragment(Node& frame, JsonView reward) {
    frame.add(picture("获得碎片大字.png"), kCaptionAt, kContentZ);
    addCard(frame, reward, kFragmentLayout)
        ->add(picture("卡片碎片.png"), {.z = kCardTextZ, .anchor = kLowerLeft});
}

CardFace Reveal::faceOf(JsonView record) {
    return {.picture = GameData::getCardFilename(record["filesign"].text()),
            .name = record["short_name"].text(),
            .rarity = record["uncommon"].text(),
            .type = record["type"].text(),
            .element = record["five_e"].text(),
            .breaks = record["break_level_times"].integer()};
}

void MainFrameScene::mainShowequ(int kind, JsonView rewards) {
    const auto modal =
        _MainFrameView.add(make<GLModeLayer>(), {.z = Z_REWARD_REVEAL, .tag = DIALOG_REWARD_REVEAL});
    const auto frame = Reveal::openFrame(*modal, &EquViewFin);
    upgradeShowFin = false;
    frame->after(springOpen().duration() + kPauseSeconds, &DelayMainShowEquFinCanClose);

    Reveal::addCaption(*frame, kind);
    if (!rewards.empty()) addContent(*frame, kind, rewards[0]);
    if (kind == REVEAL_EQUIPMENT) gameData.addEquip(rewards);
}

void MainFrameScene::EquViewFin() {
    if (!upgradeShowFin) return;
    _MainFrameView.removeChildByTag(DIALOG_REWARD_REVEAL);
    Reveal::releasePictures();
}

void MainFrameScene::getEquip(int kind, JsonView rewards) {
    loadPacks();
    const auto modal = msglayer.add(make<GLModeLayer>(), {.z = kSmallRevealZ, .tag = DIALOG_REWARD_REVEAL});
    const auto frame = modal->add(picture("获得边框.png"), kSmallOffstage, kSmallFrameZ);
    frame->run(springOpen());
    modal->addSubMenu(kContentZ)->add(button(label("点击屏幕继续", 30), &clearmsglayer), kContinueAt);
    if (const KindWords* words = wordsOf(kind)) {
        frame->add(picture(fmt::format("获得{}.png", words->noun)), kCaptionAt, kContentZ);
        if (!rewards.empty()) Reveal::addBriefForm(*frame, kind, rewards[0]);
    }
}

std::string MainFrameScene::mainshortStr(const std::string& text) {
    return shortened(text);
}

}  // namespace vaskor
