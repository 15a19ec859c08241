/*
 * Runs the skill-learning screen around one pending skill, kept in gameData.playerData. A roll
 * asks the server through DataRobot, stores the answer's skill there and enables the learn button;
 * learning sends that skill with the hero and then clears it. The labels are written from the hero
 * and the player record, so a change to either has to be followed by the matching show or announce
 * method. Choosing a hero hides this screen and adds the chooser beside it, which reports back
 * through afreshLoadHeroInfo.
 */
#include "LearningSkillView.h"

#include "Answer.h"
#include "BadgedCard.h"
#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "HeroPictures.h"
#include "HubLayers.h"
#include "LearningSkillChooseHeroView.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{320, 460};
constexpr Point kCardButtonAt{133, 585};
constexpr Point kResetAt{215, 198};
constexpr Point kLearnAt{492, 198};

// On the panel
constexpr Point kCardAt{108, 369};
constexpr Point kHeroSkillAt{241, 399};
constexpr Point kHeroSkillIntroAt{241, 299};
constexpr Point kNewSkillAt{122, 174};
constexpr Point kNewSkillIntroAt{147, 64};
constexpr TextBox kHeroSkillIntroBox{{322, 100}, Align::Left};
constexpr TextBox kNewSkillIntroBox{{372, 100}, Align::Left};

constexpr Color kSkillNameColor{255, 183, 45};
constexpr ButtonArt kResetButton{"空按钮1-绿加大.png", "空按钮2-绿加大.png", "空按钮灰加大.png"};
constexpr ButtonArt kLearnButton{kRedButton.normal, kRedButton.pressed, kGreyButton.normal};

// A pending skill is recognised by its name alone; its id and level are not looked at.
bool skillIsPending() {
    return !gameData.playerData.leader_skill_name.empty();
}

// Takes a roll's "skill_data"; null clears the pending skill.
void setPendingSkill(JsonView skill) {
    PlayerData& player = gameData.playerData;
    player.leader_skill_id = skill["skill_id"].integer();
    player.leader_skill_name = skill["name"].text();
    player.leader_skill_level = skill["level"].integer();
    // The intro is looked up by the id assigned above, so that line has to come first.
    player.leaderSkillIntro = gameData.getSkillIntro(player.leader_skill_id);
}

std::string resetCaption() {
    // One free roll or more replaces the price; with none left and a price of 20 the caption reads
    // 技能重置(20元宝).
    if (gameData.playerData.free_learn_leader_skill >= 1) return "技能重置(免费)";
    return fmt::format("技能重置({}元宝)", gameData.sysData.ingot_leader_skill);
}

Action learnSkillLabelAction() {
    // Fading out and in takes 0.1 s each and runs twice, so the blink lasts 0.4 s and ends with
    // the text visible.
    return act::repeat(act::sequence({act::fadeOut(0.1f), act::fadeIn(0.1f)}), 2);
}

}  // namespace

Ref<LearningSkillView> LearningSkillView::create(const Ref<HeroData>& hero) {
    return makeScreen<LearningSkillView>(VIEW_LEARN_SKILL, hero);
}

bool LearningSkillView::GetIn() {
    createInfo("技能学习title.png", backTo(VIEW_TEAM));
    loadSheet("res.team");
    // The panel and the buttons come first, since afreshLoadHeroInfo writes to infoPanel_, the
    // labels and both buttons.
    addPanel();
    addButtons();
    // A skill left from an earlier roll is shown even without a hero, but the learn button stays
    // disabled until afreshLoadHeroInfo runs.
    if (skillIsPending()) showPendingSkill();
    if (hero_) afreshLoadHeroInfo(hero_);
    return true;
}

void LearningSkillView::addPanel() {
    const auto frame = add(picture("技能学习-内容框.png"), kPanelAt);
    // What the frame shows lies on a node of its own, so that the card covers the card button.
    infoPanel_ = add(make<Node>(), frame->bounds().origin, 4);
    const auto addText = [this](Ref<Label> text, Point at) {
        return infoPanel_->add(std::move(text), {.at = at, .anchor = kLowerLeft});
    };
    heroSkillLabel_ = addText(label("", 30, kSkillNameColor), kHeroSkillAt);
    heroSkillIntroLabel_ = addText(label("", 25, kHeroSkillIntroBox), kHeroSkillIntroAt);
    newSkillLabel_ = addText(label("", 30, kSkillNameColor), kNewSkillAt);
    newSkillIntroLabel_ = addText(label("", 25, kNewSkillIntroBox), kNewSkillIntroAt);
}

void LearningSkillView::addButtons() {
    const auto menu = addMenu(*this, 2);
    const auto card =
        menu->add(button("卡片-底框.png", {this, &LearningSkillView::chooseCard}), kCardButtonAt);
    // The menu's z of 2 is below the info panel's 4, so a hero card added later hides the prompt
    // and nothing has to remove it.
    if (!hero_) card->add(chooseHeroPrompt(), card->centre(), 1);

    learnButton_ = menu->add(button(kLearnButton, {this, &LearningSkillView::submitLeaderSkill}), kLearnAt);
    learnButton_->add(shadowLabel("确定学习", 34), learnButton_->centre(), 6);
    // This button and the reset button start disabled because their handlers dereference hero_;
    // afreshLoadHeroInfo enables them once there is a hero, this one only if a skill is pending.
    learnButton_->setEnabled(false);

    resetButton_ = menu->add(button(kResetButton, {this, &LearningSkillView::submitInfo}), kResetAt);
    resetLabel_ = resetButton_->add(shadowLabel(resetCaption(), 32), resetButton_->centre(), 6);
    resetButton_->setEnabled(false);
}

void LearningSkillView::afreshLoadHeroInfo(const Ref<HeroData>& hero) {
    hero_ = hero;
    // The previous card would otherwise stay on the panel beneath the new one.
    if (heroCard_) heroCard_->removeFromParent();
    heroCard_ = infoPanel_->add(badgedCard(*hero_), kCardAt);
    showHeroSkill();
    resetButton_->setEnabled(true);
    announcePendingSkill();
}

// The caption lasts until the next successful roll, when submitInfoFinish sets it from
// resetCaption again.
void LearningSkillView::changResetBtn(bool free) {
    resetLabel_->SetText(free ? "免费" : "技能重置");
}

void LearningSkillView::showHeroSkill() {
    heroSkillLabel_->setText(getLeaderSkillName(hero_->leader_skill_name, hero_->leader_skill_level));
    heroSkillIntroLabel_->setText(hero_->leaderSkillIntro);
}

void LearningSkillView::showPendingSkill() {
    const PlayerData& player = gameData.playerData;
    newSkillLabel_->setText(getLeaderSkillName(player.leader_skill_name, player.leader_skill_level));
    newSkillIntroLabel_->setText(player.leaderSkillIntro);
}

void LearningSkillView::announcePendingSkill() {
    showPendingSkill();
    // The hint replaces the intro that showPendingSkill has just written, so this line has to
    // follow it.
    if (!skillIsPending()) newSkillIntroLabel_->setText("点击技能重置刷新可学技能");
    announceNewSkill(skillIsPending());
}

void LearningSkillView::announceNewSkill(bool learnable) {
    learnButton_->setEnabled(learnable);
    newSkillLabel_->run(learnSkillLabelAction());
    newSkillIntroLabel_->run(learnSkillLabelAction());
}

void LearningSkillView::chooseCard() {
    GameKit::playClickSound();
    setVisible(false);
    viewLayer.add(LearningSkillChooseHeroView::create());
}

void LearningSkillView::submitInfo() {
    GameKit::playClickSound();
    // The request carries the hero's `uncommon` and not the id; the pending skill stays when
    // another hero is chosen afterwards.
    DataRobot::shareDataRobot().getLeaderSkill(hero_->uncommon, {this, &LearningSkillView::submitInfoFinish});
}

void LearningSkillView::submitInfoFinish(const Answer& answer) {
    // A refusal leaves the pending skill, the labels and the buttons as they were.
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    setPendingSkill(answer["skill_data"]);
    showPendingSkill();
    // Whatever its name, the skill just rolled waits on the server to be learnt.
    announceNewSkill(true);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // resetCaption reads the number of free rolls from the player record, so it comes after the
    // answer's player data has been taken in.
    resetLabel_->SetText(resetCaption());
}

void LearningSkillView::submitLeaderSkill() {
    GameKit::playClickSound();
    const PlayerData& player = gameData.playerData;
    DataRobot::shareDataRobot().setLeaderSkill(hero_->id, player.leader_skill_id, player.leader_skill_level,
                                               {this, &LearningSkillView::submitLeaderSkillFinish});
}

void LearningSkillView::submitLeaderSkillFinish(const Answer& answer) {
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    const JsonView taught = answer["hero_data"];
    // An answer that names no hero of the player's leaves the screen with the one it has.
    if (const auto hero = findById(gameData.heroList, taught["id"].integer())) {
        // The answer is read into the record from the player's own list and hero_ then points at
        // that record, so showHeroSkill below shows the skill just learnt.
        gameData.getCardValue(taught, *hero);
        hero_ = hero;
    }
    showHeroSkill();
    // Cleared before announcePendingSkill, which then finds nothing pending, shows the hint and
    // disables the learn button.
    setPendingSkill({});
    announcePendingSkill();
    MainFrameScene::updatePlayerData(answer["player_data"], true);
}

}  // namespace vaskor
