/*
 * Shows a hero beside what it can evolve into, and carries the evolution out. Creating the view
 * builds the frames and requests the paths; the answer fills the row of path icons and selects the
 * first. Selecting a path redraws both cards, lays out the required equipment and decides whether
 * the start button works. `selectedPath_` indexes the stored answer, and `requirementEquips_` runs
 * parallel to the material frames. After an accepted evolution `evolved_` stays set, and the
 * screen can only be looked at and left.
 */
#include "HeroEvolveView.h"

#include <algorithm>

#include "BadgedCard.h"
#include "DataRobot.h"
#include "EffectClass.h"
#include "EquipSprite.h"
#include "Flight.h"
#include "FullPage.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "IconSprite.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Payload.h"
#include "Routes.h"
#include "Sheets.h"
#include "Widgets.h"
#include "ZOrders.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

constexpr ButtonArt kStartButton{"英雄进化UI-按钮1.png", "英雄进化UI-按钮2.png", "开始进化按钮3.png"};
constexpr Point kStartAt{320, 87};
constexpr Point kFirstPathAt{107, 792};
constexpr Point kFirstMaterialAt{107, 196};
constexpr Point kPlaceStep{105, 0};
constexpr Point kHeroCardAt{163, 592};
constexpr Point kResultCardAt{478, 592};
constexpr Point kWaitingAt{435, 570};
constexpr Point kStampAt{0, 30};
constexpr Point kLift{0, 20};
constexpr Point kMaterialFlight{361, 404};
constexpr int kBadgeZ = 10;
// A hero whose `max_level` is this has no cap to show after its level.
constexpr int kNoCap = -1;

// How the figures under one of the two cards are drawn.
struct Column {
    // Positions that differ between the two columns; the heights are common to both, so the
    // figures line up across the screen.
    float nameX, starX, captionX, valueX;
    Color captionColor;
    const char* font;
    float fontScale;
};

constexpr Column kBefore{83, 98, 88, 165, kWhite, "whilefont.fnt", 0.75f};
constexpr Column kAfter{400, 415, 405, 480, {63, 242, 108}, "greenfont.fnt", 0.36f};

// One row for each figure under the cards. The member pointer lets the same loop read it from
// either hero.
constexpr struct {
    const char* caption;
    int HeroData::*value;
    float captionY, valueY;
} kStatRows[] = {
    {"生命:", &HeroData::hp, 358, 360},
    {"攻击:", &HeroData::attack, 331, 332},
    {"统率力:", &HeroData::witchcraft, 304, 304},
};

void addFigures(Node& frame, const Column& column, const HeroData& hero, const std::string& levelText) {
    frame.add(shadowLabel(hero.hero_name, 21, kWhite, kLowerLeft), {column.nameX, 448});
    for (int star = 0; star < GameData::rarityStars(hero.uncommon); ++star) {
        frame.add(picture("星星.png"), {.at = Point{column.starX + 20 * star, 432}, .scale = 0.7f});
    }
    frame.add(shadowLabel("Lv:", 24, column.captionColor, kLowerLeft), {column.captionX, 385});
    frame.add(label(levelText, 24, kGreen), {.at = Point{column.valueX, 388}, .anchor = kLowerLeft});
    for (const auto& row : kStatRows) {
        frame.add(shadowLabel(row.caption, 22, column.captionColor, kLowerLeft),
                  {column.captionX, row.captionY});
        frame.add(bitmapLabel(std::to_string(hero.*row.value), column.font),
                  {.at = Point{column.valueX, row.valueY}, .anchor = kLowerLeft, .scale = column.fontScale});
    }
}

// Level 40 with a cap of 60 gives "40/60". Without a cap the level is followed by `withoutCap`,
// which may be empty.
std::string levelText(const HeroData& hero, std::string_view withoutCap) {
    if (hero.max_level == kNoCap) return fmt::format("{}{}", hero.level, withoutCap);
    return fmt::format("{}/{}", hero.level, hero.max_level);
}

void stamp(Node& badge, std::string_view name) {
    badge.add(picture(name), {.at = kStampAt, .anchor = kLowerLeft});
}

// Pieces in `taken` are passed over, so two places that ask for the same kind need two separate
// pieces. Null means that no free one is left.
Ref<EquipData> freePieceOf(int kind, const Records<EquipData>& taken) {
    for (const auto& piece : gameData.equipList) {
        const bool fits = piece->equip_id == kind && piece->state == EQUIP_STATE_FREE;
        if (fits && std::ranges::count(taken, piece) == 0) return piece;
    }
    return nullptr;
}

// A record for showing a piece that the player lacks.
Ref<EquipData> missingPiece(JsonView requirement) {
    auto piece = readRecord<EquipData>(requirement);
    // Must run before the id is cleared below, as the id is the key of this lookup. When no row is
    // found, the texts stay as they were read.
    if (const JsonView row = gameData.findEquipRow(piece->id); row.isObject()) {
        piece->intro = row["intro"].text();
        piece->getway = row["getway"].text();
    }
    // A requirement's "id" is a kind, and must not be taken for that of a piece which somebody wears.
    piece->id = 0;
    return piece;
}

}  // namespace

Ref<HeroEvolveView> HeroEvolveView::create(const Ref<HeroData>& hero, int requiredLevel) {
    auto view = makeScreen<HeroEvolveView>(VIEW_HERO_EVOLVE, hero, requiredLevel);
    // Sent after the view is built, since the answer is shown in frames that `GetIn` has added.
    view->requestPaths();
    return view;
}

bool HeroEvolveView::GetIn() {
    addFrame();
    addPlaces();
    // No path is known yet, so this draws the hero alone, with the waiting text in place of the
    // result. It needs the content frame, and so comes after `addFrame`.
    showUpgradeCard({});
    return true;
}

void HeroEvolveView::onEnter() {
    setbelowMenuVisible(false);
    setUpMenuEnabled(false);
    GlobalView::onEnter();
}

void HeroEvolveView::addFrame() {
    createInfo();
    GLRes::loadRes("res.equip.rzp");
    loadSheet("res.bag");
    const auto bigFrame = addPageFrame(*this, "英雄进化title.png");
    contentFrame_ = add(picture("英雄进化UI-内容大框.png"), kScreenCentre);
    backButton = add(GLSprite::create(kBackButton, {this, &HeroEvolveView::returnSel}), kPageBackAt);
    startButton = bigFrame->add(GLSprite::create(kStartButton, {this, &HeroEvolveView::submitEvolve}),
                                {.at = kStartAt, .tag = TAG_EVOLVE_START});
    // Only its look: a button that enters the scene with its touch off would stay deaf.
    startButton->setEnable(false);
}

void HeroEvolveView::addPlaces() {
    loadSheet("res.team");
    for (int place = 0; place < kPlaces; ++place) {
        materialFrames_[place] =
            add(picture("icon_frame_default.png"), kFirstMaterialAt + kPlaceStep * place);
        pathFrames_[place] = add(picture("icon_frame_default.png"), kFirstPathAt + kPlaceStep * place);
    }
}

// Also handed on as the handler for sending again and for a retry, so it must be able to run more
// than once.
void HeroEvolveView::requestPaths() {
    DataRobot::shareDataRobot().getEvolution(hero->id, {this, &HeroEvolveView::getEvolutionFinish});
}

void HeroEvolveView::getEvolutionFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (resender_.handled(answer, {this, &HeroEvolveView::requestPaths})) return;
    if (!answer.ok()) return offerRetry(answer, {this, &HeroEvolveView::requestPaths});
    Guide::evolutionPathsArrived(*this);
    // Kept for as long as the screen lives: selecting and submitting both read the path from here
    // by its index.
    paths_ = answer["evolution_data"].raw();
    // The message leads back to the hero's detail. `showEvolution` still runs below, but with no
    // paths it adds no icons and selects nothing.
    if (JsonView(paths_).empty()) {
        MessageBox::ConMsg("", "已达到最高稀有度", {this, &HeroEvolveView::returnSel});
    }
    showEvolution();
}

void HeroEvolveView::showEvolution() {
    // The old selection and icons are cleared first, so that a repeated answer does not add to
    // them.
    selectedPath_ = kNoPath;
    requirementEquips_.clear();
    for (const auto& frame : pathFrames_) frame->removeAllChildren();
    int place = 0;
    for (JsonView path : JsonView(paths_)) {
        // A "des_card_id" of "0" means that the card stays the same, and the icon is then drawn
        // from the hero's own record.
        const bool keepsCard = path["des_card_id"].text() == "0";
        const auto icon = IconSprite::create(keepsCard ? hero->filesign : path["des_filesign"].text(),
                                             keepsCard ? hero->five_e : path["five_e"].text(),
                                             {this, &HeroEvolveView::selectEvolution});
        // The tag is the path's index in the answer, which `selectEvolution` reads back.
        pathFrames_[place]->add(icon, {.at = pathFrames_[place]->centre(), .tag = place});
        // The first path is selected as if tapped, so there is a result on the screen at once.
        if (place == 0) selectEvolution(*icon);
        // Paths beyond the number of frames are not shown.
        if (++place == kPlaces) break;
    }
}

void HeroEvolveView::selectEvolution(Node& icon) {
    GameKit::playClickSound();
    selectedPath_ = icon.tag();
    const JsonView path = JsonView(paths_)[selectedPath_];
    // Comes before the stamps, because it makes the badge they are put on. It also relies on
    // `selectedPath_` being set already.
    showUpgradeCard(path["hero_data"]);
    const bool lacksLevel = hero->level < requiredLevel_;
    if (lacksLevel) stamp(*resultBadge_, "等级不足印章.png");
    const bool lacksEquipment = showRequirements(path["equip_data"]);
    // With a required level of 40, a hero at 39 is held back by the level, one at 40 by a missing
    // piece, and one at 41 by neither.
    allowStart(!lacksLevel && !lacksEquipment && !evolved_);
}

void HeroEvolveView::showUpgradeCard(JsonView result) {
    // Both cards and all figures are children of this frame, so a new selection starts by clearing
    // it and `heroCard_` is made anew.
    contentFrame_->removeAllChildren();
    contentFrame_->add(picture("卡片-底框.png"), kHeroCardAt);
    heroCard_ = contentFrame_->add(badgedCard(*hero), kHeroCardAt);
    addFigures(*contentFrame_, kBefore, *hero, levelText(*hero, "/最大"));
    if (selectedPath_ != kNoPath) return showResult(result);
    contentFrame_->add(shadowLabel("领悟中...", 24, kGreen, kLowerLeft), kWaitingAt);
}

void HeroEvolveView::showResult(JsonView result) {
    HeroData evolved;
    evolved.read(result);
    // Set after `read`, so that the cap from "maxLevel" is the one that counts.
    evolved.max_level = result["maxLevel"].integer();

    // The face starts as a copy of the present hero's; just the picture and the rarity are
    // replaced by those of the result.
    CardFace face = CardFace::of(*hero);
    face.picture = GameData::getCardFilename(evolved.filesign);
    face.rarity = evolved.uncommon;
    resultCard_ = contentFrame_->add(CardSprite::create(face, kResultCardAt), kResultCardAt);
    // An empty node above the card's own parts, which holds the corner badge and any stamps.
    resultBadge_ = resultCard_->add(make<Node>(), {.z = kBadgeZ});
    resultBadge_->add(GameKit::getCardLeftDown(evolved.uncommon, evolved.type, evolved.break_level_times),
                      {.anchor = kLowerLeft});
    addFigures(*contentFrame_, kAfter, evolved, levelText(evolved, ""));
}

bool HeroEvolveView::showRequirements(JsonView requirements) {
    // Null for each place, so that pieces set aside for the path selected before are free to be
    // matched again.
    requirementEquips_.assign(kPlaces, nullptr);
    // Above the required level it is left to the server to miss a piece.
    const bool checked = hero->level == requiredLevel_;
    bool blocked = false;
    for (int place = 0; place < kPlaces; ++place) {
        Node& frame = *materialFrames_[place];
        frame.removeAllChildren();
        const JsonView requirement = requirements[place];
        // An "equip_id" of 0 marks a place without a requirement: its frame stays empty and its
        // entry null, with no icon to tap.
        if (requirement["equip_id"].integer() == 0) continue;

        frame.add(EquipSprite::create(requirement["filesign"].text(), requirement["level"].integer(),
                                      {this, &HeroEvolveView::showEquip}),
                  {.anchor = kLowerLeft, .tag = place});
        // The requirement's "id" is compared with a piece's `equip_id`. The pieces matched so far
        // are passed along, so none serves two places.
        const auto owned = freePieceOf(requirement["id"].integer(), requirementEquips_);
        requirementEquips_[place] = owned ? owned : missingPiece(requirement);
        if (owned) continue;
        frame.add(picture("装备框-遮罩.png"), {.anchor = kLowerLeft});
        // The veil shows a lack at any level, but the stamp and the block apply at exactly the
        // required level.
        if (!checked) continue;
        stamp(*resultBadge_, "装备不足印章.png");
        blocked = true;
    }
    return blocked;
}

void HeroEvolveView::showEquip(Node& icon) {
    Routes::openEquipDetail(requirementEquips_.at(icon.tag()), *this);
}

void HeroEvolveView::allowStart(bool allowed) {
    // Look and touch are switched together here, unlike in `addFrame`, where the touch is left on.
    startButton->setEnable(allowed);
    startButton->setTouch(allowed);
}

void HeroEvolveView::submitEvolve() {
    if (Guide::active()) GameKit::playClickSound();
    // These checks do not rely on the button's state. A finished evolution ends silently, while a
    // low level or an absent path is reported to the guide.
    if (evolved_) return;
    if (hero->level < requiredLevel_) return Guide::evolutionOutOfReach();
    if (selectedPath_ == kNoPath) return Guide::actionFailed();
    DataRobot::shareDataRobot().doEvolution(hero->id, JsonView(paths_)[selectedPath_]["id"].integer(),
                                            {this, &HeroEvolveView::submitEvolveFinish});
}

void HeroEvolveView::submitEvolveFinish(const Answer& answer) {
    if (!answer.ok()) {
        // A refusal normally comes with the way back to the detail; during the guide the handler
        // is empty, so the screen stays.
        return showRefusal(answer, Guide::active() ? Handler{} : Handler{this, &HeroEvolveView::returnSel});
    }
    GameKit::playLevelup();
    gameData.editHeroList(answer["hero_data"]);
    gameData.delEquip(answer["equip_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // The paths on the screen were those of the hero as it was, so none of them starts again.
    evolved_ = true;
    // `selectEvolution` also looks at `evolved_`, so choosing another path does not switch the
    // button on again.
    allowStart(false);
    sureEvolveAction();
    Guide::evolutionAccepted(*this);
}

void HeroEvolveView::sureEvolveAction() {
    for (const auto& frame : materialFrames_) {
        if (frame->children().empty()) continue;
        // The front child is the equipment's icon, since `showRequirements` adds it first. It
        // moves by an offset because its position is relative to its own frame.
        flyAway(*frame->children().front(), kLift, act::moveBy(kFlightSeconds, kMaterialFlight));
    }
    // The hero's card flies to the place of the result, which swells after the waits. Both cards
    // exist here, because a request is sent only with a path selected.
    flyAway(*heroCard_, kLift, act::moveTo(kFlightSeconds, kResultCardAt));
    resultCard_->run(swellAfterFlights());
    EffectClass::getattch4(*this, kResultCardAt, 1);
    MessageBox::showMsg("提示-进化成功.png", 2);
}

void HeroEvolveView::returnSel() {
    // The detail is built anew from the hero's record and added before this screen leaves.
    const auto detail = cardDetailView::create(hero);
    Guide::evolutionLeft(*detail);
    _MainFrameView.add(detail, {.z = Z_HERO_SCREEN});
    GetOut();
}

}  // namespace vaskor
