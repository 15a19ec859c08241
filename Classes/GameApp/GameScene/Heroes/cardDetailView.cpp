// What the hero detail shows. What its buttons do is in HeroDetailActions.cpp.
#include "cardDetailView.h"

#include <algorithm>

#include "BadgedCard.h"
#include "Badges.h"
#include "EquipmentBonus.h"
#include "FullPage.h"
#include "GLRes.h"
#include "GLUserData.h"
#include "GameData.h"
#include "HubLayers.h"
#include "Sheets.h"
#include "Tags.h"
#include "Widgets.h"
#include "engine/ScrollView.h"

namespace vaskor {
namespace {

constexpr Point kLockAt{130, 84};
constexpr Point kUpgradeAt{320, 84};
constexpr Point kEvolveAt{515, 84};

constexpr Point kCardAt{145, 729.5};
constexpr Point kElementAt{286.5, 828};
constexpr Point kNameAt{328.5, 812};
constexpr Point kFirstStarAt{350, 770.5};
// Star n, counted from 0, lies n steps right of the first, so star 2 is at x = 350 + 2 * 28 = 406.
constexpr Point kStarStep{28, 0};
constexpr Point kLevelAt{380.5, 730.5};
constexpr Point kLeadershipAt{555.5, 730.5};
constexpr Point kExperienceBarAt{450, 653};
constexpr Point kExperienceAt{445, 653};
constexpr float kExperienceFillSeconds = 0.2f;

constexpr Point kFirstSlotAt{109, 432.5};
constexpr Point kSlotStep{140, 0};
constexpr Point kGradeCornerAt{110, 108};

constexpr Rect kSkillWindow{80, 140, 480, 215};
constexpr Size kIntroBox{480, 300};
constexpr float kIntroGap = 10;
constexpr Point kActiveLevelAt{394, 175};

// Member pointers pair a hero's own figure with the bonus for it, so that one loop can fill the
// labels.
struct Stat {
    int HeroData::*own;
    std::int64_t EquipmentBonus::*bonus;
    Point at;
};

// The order ties figures to labels: addFigures creates statLabels_ in it, and UpdateEquipInfo
// walks both side by side.
constexpr Stat kStats[] = {
    {&HeroData::hp, &EquipmentBonus::hp, {350, 690}},
    {&HeroData::attack, &EquipmentBonus::attack, {145, 598}},
    {&HeroData::crit, &EquipmentBonus::crit, {407, 598}},
    {&HeroData::avoid, &EquipmentBonus::avoid, {407, 518}},
    {&HeroData::hit, &EquipmentBonus::hit, {145, 518}},
    {&HeroData::phy_def, &EquipmentBonus::phy_def, {145, 558}},
    {&HeroData::magic_def, &EquipmentBonus::magic_def, {407, 558}},
};

// `nameAt` is the lower left corner of the name and `introAt` the middle of the intro's left edge,
// both on the text panel.
struct SkillPlace {
    Point nameAt;
    Point introAt;
    Size introBox;
};

constexpr SkillPlace kNormalSkill{{140, 245}, {0, 215}, {320, 30}};
constexpr SkillPlace kActiveSkill{{140, 160}, {0, 135}, {500, 30}};
constexpr SkillPlace kLeaderSkill{{140, 75}, {0, 55}, {500, 30}};

Ref<BitmapLabel> addNumber(Node& parent, std::string text, Point at, Point anchor = kCentred) {
    return parent.add(bitmapLabel(std::move(text)), {.at = at, .anchor = anchor, .scale = 0.85f});
}

void addSkill(Node& panel, const SkillPlace& place, const std::string& name, const std::string& intro) {
    panel.add(label(name, 25, kGreen), {.at = place.nameAt, .anchor = kLowerLeft});
    panel.add(label(intro, 24, TextBox{place.introBox, Align::Left}),
              {.at = place.introAt, .anchor = kMiddleLeft});
}

}  // namespace

Ref<cardDetailView> cardDetailView::create(const Ref<HeroData>& hero, int mode) {
    return makeScreen<cardDetailView>(VIEW_HERO_DETAIL, hero, mode);
}

// An empty record takes the place of a null hero, so the other methods can dereference `hero`
// without a test.
cardDetailView::cardDetailView(Ref<HeroData> shownHero, int mode)
    : hero(shownHero ? std::move(shownHero) : make<HeroData>()), mode_(mode) {}

bool cardDetailView::GetIn() {
    createInfo();
    gameData.cardDetailMainPage = true;
    loadSheet("res.bag");
    GLRes::loadRes("res.equip.rzp");

    const auto content = addFrames();
    addActionMenu();
    addCard(*content);
    addFigures(*content);
    addExperience(*content);
    // addSlot puts its buttons into this menu, so it has to exist before the loop.
    equipMenu_ = addMenu(*this);
    for (const EquipSlot slot : kEquipSlots) addSlot(slot);
    createInfoForSkillLayer();
    return true;
}

// The hub is switched on entry and not in GetIn, so creating the screen alone does not change the
// hub's menus.
void cardDetailView::onEnter() {
    setbelowMenuVisible(false);
    setUpMenuEnabled(false);
    GlobalView::onEnter();
}

Ref<Node> cardDetailView::addFrames() {
    addPageFrame(*this, "英雄详细title.png");
    backButton = addMenu(*this, 2)->add(button(kBackButton, {this, &cardDetailView::returnSel}), kPageBackAt);
    return add(picture("英雄详细UI-内容大框.png"), kScreenCentre, 1);
}

void cardDetailView::addActionMenu() {
    const Handler act{this, &cardDetailView::MenuItemSel};
    const Handler lock{this, &cardDetailView::Lock};
    actionMenu_ = addMenu(*this, 2);
    // The upgrade and evolve buttons share one handler, and their tags are the ids of the views
    // they stand for.
    actionMenu_->add(button("英雄详细-升级按钮1.png", "英雄详细-升级按钮2.png", act),
                     {.at = kUpgradeAt, .tag = VIEW_HERO_UPGRADE});
    actionMenu_->add(button("英雄详细-进化按钮1.png", "英雄详细-进化按钮2.png", act),
                     {.at = kEvolveAt, .tag = VIEW_HERO_EVOLVE});
    // The lock buttons share the evolve button's tag, which nothing reads off them.
    lockOffButton_ =
        actionMenu_->add(button("锁定卡片1.png", lock), {.at = kLockAt, .tag = VIEW_HERO_EVOLVE});
    lockOnButton_ = actionMenu_->add(button("锁定卡片2.png", lock), {.at = kLockAt, .tag = VIEW_HERO_EVOLVE});
    showLock();
}

// Both lock buttons lie on the same spot and just one is visible, so this has to run again after
// the stored lock changes.
void cardDetailView::showLock() {
    const bool locked = GLUserData::isHeroLocked(hero->id);
    lockOnButton_->setVisible(locked);
    lockOffButton_->setVisible(!locked);
}

void cardDetailView::addCard(Node& content) {
    content.add(badgedCard(*hero), kCardAt);
    // The z of 10 keeps the fragment mark above the card, which has the same centre.
    if (mode_ == VIEW_FRAGMENTS) content.add(picture("卡片碎片.png"), kCardAt, 10);
    content.add(picture("属性-" + hero->five_e + ".png"), kElementAt);
    content.add(label(hero->hero_name, 26), {.at = kNameAt, .anchor = kLowerLeft});

    for (int star = 0; star < GameData::rarityStars(hero->uncommon); ++star)
        content.add(picture("星星.png"), kFirstStarAt + kStarStep * star);
}

// For a hero of another owner, zero means that the source did not tell the figure; the player's
// own zero is real and is printed. Records made for display count as another's unless they carry
// the player's id.
bool cardDetailView::isUnknown(int value) const {
    return value == 0 && hero->player_id != gameData.playerData.id;
}

void cardDetailView::addFigures(Node& content) {
    addNumber(content, isUnknown(hero->level) ? "?/?" : fmt::format("{}/{}", hero->level, hero->max_level),
              kLevelAt);
    addNumber(content, std::to_string(hero->witchcraft), kLeadershipAt);
    // The labels start empty because UpdateEquipInfo writes their text, both here and after each
    // change of equipment.
    for (const Stat& stat : kStats) statLabels_.push_back(addNumber(content, "", stat.at, kMiddleLeft));
    UpdateEquipInfo();
}

// Works the bonuses out anew from what the hero wears now. An own figure of 120 with a bonus of 30
// reads "120 + 30", and without a bonus just "120". The labels must already exist, one for each
// entry of kStats.
void cardDetailView::UpdateEquipInfo() {
    const EquipmentBonus bonuses = EquipmentBonus::of(*hero);
    auto shown = statLabels_.begin();
    for (const Stat& stat : kStats) {
        const int own = (*hero).*stat.own;
        const std::int64_t bonus = bonuses.*stat.bonus;
        (*shown++)->setText(bonus == 0 ? std::to_string(own) : fmt::format("{} + {}", own, bonus));
    }
}

void cardDetailView::addExperience(Node& content) {
    // No bar is drawn in these modes. An ally's record from showHeroOf holds the same number as
    // experience and limit, which would look like a full bar.
    if (mode_ == VIEW_FRAGMENTS || mode_ == VIEW_ALLY_CHOICE) {
        addNumber(content, "?\?/??", kExperienceAt);
        return;
    }
    const auto bar = content.add(progressBar("经验槽.png"), kExperienceBarAt);
    // The bar fills from empty to the hero's share of the limit; 250 of 1000 stops at a quarter.
    bar->run(act::progressFromTo(kExperienceFillSeconds, 0, percentOf(hero->exp, hero->exp_limit)));
    addNumber(content, isUnknown(hero->exp) ? "??\?/???" : fmt::format("{}/{}", hero->exp, hero->exp_limit),
              kExperienceAt);
}

void cardDetailView::addSlot(EquipSlot slot) {
    // The slot's value serves as column, as tag offset and as index into slots_; slot 2 is centred
    // at x = 109 + 2 * 140 = 389.
    const Point at = kFirstSlotAt + kSlotStep * slot;
    Slot& shown = slots_[slot];
    shown.button =
        equipMenu_->add(button("装备框.png", {this, [this, slot] { showListForSkillLayer(slot); }}),
                        {.at = at, .tag = TAG_EQUIP_BUTTON + slot});
    // The button is fully transparent and there for the tap; what the player sees is the frame
    // above it, shown once a piece has an icon.
    shown.button->setOpacity(0);
    shown.frame =
        add(picture("装备框.png"), {.at = at, .z = 4, .tag = TAG_EQUIP_FRAME + slot, .visible = false});

    const WornEquip worn = hero->worn(slot);
    const auto icon = GLRes::findSprite(GameData::getEquipIconFilename(worn.filesign));
    // Without an icon the slot keeps its hidden frame and no equipment, while its button is
    // already in place.
    if (!icon) return;
    // This stays null when the player's list has no piece of that id, as can happen with an ally's
    // hero. The icon and grade still appear, since they come from the worn record.
    shown.equipment = findById(gameData.equipList, worn.id);
    shown.frame->setVisible(true);
    shown.frame->add(icon, {.at = shown.frame->centre(), .tag = TAG_EQUIP_FRAME + slot});
    shown.frame->add(picture(fmt::format("{}j.png", worn.level)),
                     {.at = kGradeCornerAt, .anchor = kUpperRight});
}

// Builds the scrolling text: a panel with three skills and, if the card has a story, the story
// below it.
void cardDetailView::createInfoForSkillLayer() {
    const auto content = make<Layer>();
    const auto panel = content->add(picture("英雄详细UI-框内字.png"), {.anchor = kLowerLeft});
    addSkill(*panel, kNormalSkill, hero->normal_skill_name, hero->normalSkillIntro);
    addSkill(*panel, kActiveSkill, hero->active_skill_name, hero->activeSkillIntro);
    addSkill(*panel, kLeaderSkill, leaderSkillName(hero->leader_skill_name, hero->leader_skill_level),
             hero->leaderSkillIntro);
    if (!hero->active_skill_name.empty()) {
        const int level = hero->active_skill_level;
        panel->add(label(isUnknown(level) ? "等级: ?" : fmt::format("等级: {}", level), 18, kGreen),
                   kActiveLevelAt);
    }
    if (!hero->cardIntro.empty()) {
        const auto intro = panel->add(label(hero->cardIntro, 25, TextBox{kIntroBox, Align::Left}),
                                      {.at = Point{0, -kIntroGap}, .anchor = kUpperLeft});
        // The story hangs 10 below the panel's lower edge, so the panel rises by the story's
        // height plus that gap. A story 120 high puts the panel at y = 130 and the story's own
        // lower edge at 0.
        panel->setPosition({0, intro->height() + kIntroGap});
    }

    // The content is at least as high as the window, so the offset set below is zero at most.
    const float height = std::max(panel->bounds().top(), kSkillWindow.size.height);
    content->setSize({kSkillWindow.size.width, height});
    const auto scroller = add(ScrollView::create(kSkillWindow.size, ScrollView::Axis::Vertical, content),
                              kSkillWindow.origin, 3);
    // Starts at the top of the text: a content 400 high gets the offset 215 - 400 = -185, and one
    // of 215 gets 0.
    scroller->setOffset({0, kSkillWindow.size.height - height});
}

// Replaces the piece held for a slot the hero has filled. A null piece or one for an empty slot
// changes no slot, but the figures are renewed all the same.
void cardDetailView::refreshequipdata(const Ref<EquipData>& equipment) {
    // `worn` gives an empty slot for a type that is no slot.
    if (equipment && hero->worn(equipment->equip_type).id != 0)
        slots_[equipment->equip_type].equipment = equipment;
    UpdateEquipInfo();
}

// Clears the slots that the hero no longer fills and skips the others. The hero's record has to be
// changed before the call, since `worn` decides.
void cardDetailView::refreshequip() {
    for (const EquipSlot slot : kEquipSlots) {
        if (hero->worn(slot).id != 0) continue;
        // Hiding alone would leave the old icon and grade mark in the frame, to reappear when it
        // is shown again.
        slots_[slot].frame->removeAllChildren();
        slots_[slot].frame->setVisible(false);
        slots_[slot].equipment = nullptr;
    }
    UpdateEquipInfo();
}

}  // namespace vaskor
