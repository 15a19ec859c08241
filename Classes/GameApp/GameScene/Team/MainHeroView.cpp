/*
 * Builds the team overview once from the game data: the roster strip on top, and below it the
 * panel for the formation and the leader's skill. The order of the steps in GetIn matters:
 * addRoster finds the leader whom showTeamHeadCase describes, and addLeaderPanel creates the panel
 * that addFormation and showTeamHeadCase fill. Each slot button carries its slot number as its
 * tag, from which chooseHeroLayer decides which choice to open.
 */
#include "MainHeroView.h"

#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "FormationArt.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "IconSprite.h"
#include "SelectLeaderView.h"
#include "SelectMemberView.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// The roster, and what lies inside it.
constexpr Point kRosterAt{320, 670.5};
constexpr Point kTitleAt{320, 248.5};
// Indexed by slot. The leader's slot stands apart, 140 before the first member, while the members
// are 108 from each other.
constexpr float kSlotX[kTeamSize] = {86, 226, 334, 442, 550};
constexpr float kIconY = 150;
constexpr float kLevelY = 85;
constexpr Point kLeadershipAt{240, 43};
constexpr Point kFightValueAt{472, 43};

// The panel, and what lies inside it.
constexpr Point kPanelAt{320, 335.5};
constexpr Point kFormationButtonAt{512.5, 320};
constexpr Point kSkillButtonAt{512.5, 126.5};
constexpr Point kPortraitFrameAt{86.5, 231.5};
constexpr Point kPortraitAt{90, 230};
constexpr Point kFormationNameAt{288, 318};
constexpr Point kSkillNameAt{286, 122};
constexpr Point kSkillIntroAt{316, 49};
constexpr TextBox kSkillIntroBox{{550, 84}, Align::Left};
constexpr Color kFormationNameColor{0, 228, 255};
constexpr Color kSkillNameColor{255, 183, 45};

// The formation's numbers lie on the screen itself; their captions are part of the panel's picture.
constexpr Point kFormationLevelAt{252, 412};
// Pairs a field of the formation with its place, so that one loop can draw them all. They fill a
// grid with columns at 252, 382 and 512, whose first cell is taken by the level.
constexpr struct {
    int TroopsData::*value;
    Point at;
} kBonuses[] = {{&TroopsData::hp, {382, 412}},       {&TroopsData::attack, {512, 412}},
                {&TroopsData::hit, {252, 382}},      {&TroopsData::avoid, {382, 382}},
                {&TroopsData::crit, {512, 382}},     {&TroopsData::phy_def, {252, 352}},
                {&TroopsData::magic_def, {382, 352}}};
constexpr char kNoNumber[] = " -";

// 12 becomes "+12" and -5 becomes "-5"; 0 looks the same as having no formation.
std::string bonusText(int bonus) {
    return bonus == 0 ? kNoNumber : fmt::format("{:+}", bonus);
}

}  // namespace

Ref<MainHeroView> MainHeroView::create() {
    return makeScreen<MainHeroView>(VIEW_TEAM);
}

bool MainHeroView::GetIn() {
    createInfo();
    loadSheet("res.team");
    loadSheet("res.list");
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);

    addRoster();
    addLeaderPanel();
    addFormation();
    showTeamHeadCase();
    Guide::teamShown(*this);
    return true;
}

void MainHeroView::addRoster() {
    const auto roster = add(picture("队伍框.png"), kRosterAt);
    roster->add(picture("队伍title.png"), kTitleAt);
    const auto menu = addMenu(*roster);
    const auto slotButton = [&](const Face& face, int slot) {
        menu->add(button(face, {this, &MainHeroView::chooseHeroLayer}),
                  {.at = Point{kSlotX[slot], kIconY}, .tag = slot});
    };

    // Remembers which slots got a hero; the last loop gives the others an empty frame, which opens
    // the same choice when tapped.
    std::array<bool, kTeamSize> taken{};
    std::int64_t leadership = 0;
    const auto place = [&](const HeroData& hero, int slot) {
        slotButton(IconSprite::create(hero), slot);
        roster->add(levelFontLabel(hero.level), {.at = Point{kSlotX[slot], kLevelY}, .scale = 0.8f});
        taken[slot] = true;
        leadership += hero.witchcraft;
    };
    // The members stand in the order of the hero list, whatever their board positions are.
    int nextMember = TEAM_SLOT_LEADER + 1;
    // The leader is tested first, so a leader who also counts as in the team does not use up a
    // member slot. Members beyond the last slot are neither shown nor added to the leadership. A
    // leader costing 20 with members costing 12 and 8 fills slots 0 to 2 and adds up to 40.
    for (const auto& hero : gameData.heroList) {
        if (hero->is_leader == 1) {
            leaderHero = hero;
            place(*hero, TEAM_SLOT_LEADER);
        } else if (hero->inteam == 1 && nextMember < kTeamSize) {
            place(*hero, nextMember++);
        }
    }

    const PlayerData& player = gameData.playerData;
    roster->add(bitmapLabel(fmt::format("{}/{}", leadership, player.witchcraft_limit)),
                {.at = kLeadershipAt, .scale = 0.75f});
    roster->add(bitmapLabel(std::to_string(player.fight_val)), {.at = kFightValueAt, .scale = 0.75f});
    for (int slot = 0; slot < kTeamSize; ++slot) {
        if (!taken[slot]) slotButton("icon_frame_default.png", slot);
    }
}

void MainHeroView::addLeaderPanel() {
    leaderPanel = add(picture("队长阵法与技能框.png"), kPanelAt);
    const auto menu = addMenu(*leaderPanel, 4);
    menu->add(button("改变阵法1.png", "改变阵法2.png", {this, &MainHeroView::chooseZhenFa}),
              kFormationButtonAt);
    menu->add(button("技能学习1.png", "技能学习2.png", {this, &MainHeroView::goLearningSkill}),
              kSkillButtonAt);
    // The frame lies on layer 4 and the black ground on 2, which leaves layer 3 for the
    // formation's picture that addFormation puts between them.
    leaderPanel->add(picture("大头像框.png"), kPortraitFrameAt, 4);
    leaderPanel->add(picture("大头像框黑底.png"), kPortraitAt, 2);
}

void MainHeroView::addFormation() {
    // An id of 0 means that no formation is in use. An id that the list lacks ends the same way:
    // no picture, and dashes for the name and the numbers.
    const int usedId = gameData.playerData.usedTroopsId;
    const auto formation = usedId != 0 ? findById(gameData.troopsList, usedId) : nullptr;
    if (formation) leaderPanel->add(picture(formationPictureName(*formation)), kPortraitAt, 3);
    leaderPanel->add(outlinedLabel(formation ? formation->troops_name : "－", 30, kFormationNameColor),
                     kFormationNameAt);

    const auto addNumber = [this](std::string text, Point at) {
        add(bitmapLabel(std::move(text), "greenfont.fnt"), {.at = at, .anchor = kMiddleLeft, .scale = 0.4f});
    };
    addNumber(formation ? levelText(formation->level) : kNoNumber, kFormationLevelAt);
    // The member pointer picks another field of the same record on each pass. Without a formation
    // the value is 0, which bonusText turns into the dash.
    for (const auto& bonus : kBonuses)
        addNumber(bonusText(formation ? (*formation).*bonus.value : 0), bonus.at);
}

// Relies on leaderHero and leaderPanel being set by the earlier steps. Without a leader the
// skill's part of the panel stays blank; a leader without a skill gets the word for "none" and no
// description.
void MainHeroView::showTeamHeadCase() {
    if (!leaderHero) return;
    if (leaderHero->leader_skill_name.empty()) {
        leaderPanel->add(shadowLabel("无", 32, kSkillNameColor), kSkillNameAt);
        return;
    }
    const auto name = getLeaderSkillName(leaderHero->leader_skill_name, leaderHero->leader_skill_level);
    leaderPanel->add(shadowLabel(name, 30, kSkillNameColor), kSkillNameAt);
    leaderPanel->add(label(leaderHero->leaderSkillIntro, 26, kSkillIntroBox), kSkillIntroAt);
}

void MainHeroView::chooseHeroLayer(Node& slot) {
    GameKit::playClickSound();
    // While the guide is active, even the leader's slot opens the member choice.
    if (slot.tag() == TEAM_SLOT_LEADER && !Guide::active()) {
        // Only hidden, not removed: the leader choice finds this view by its tag and shows it
        // again when the player goes back.
        setVisible(false);
        viewLayer.add(SelectLeaderView::create());
    } else {
        Guide::memberChoiceOpened(*replaceWith(SelectMemberView::create()));
    }
}

void MainHeroView::chooseZhenFa() {
    GameKit::playClickSound();
    goTo(VIEW_FORMATIONS);
}

void MainHeroView::goLearningSkill() {
    GameKit::playClickSound();
    goTo(VIEW_LEARN_SKILL);
}

}  // namespace vaskor
