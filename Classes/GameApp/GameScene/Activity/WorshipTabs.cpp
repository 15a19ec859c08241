/*
 * Runs a tab that trades a limited number of worships for one resource; a constant record supplies
 * all that differs between stamina and war will. GetIn builds both buttons, and showWorshipsLeft
 * picks the visible one. A tap passes through Lottery, which sends the record's request, to
 * Lotteryfin, which merges the answer and refreshes the count from gameData.playerData.
 */
#include "WorshipTabs.h"

#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {

struct Deity {
    const char* picture;
    const char* sentence;  // its blanks leave room for the count
    const char* fullNotice;
    int PlayerData::*worshipsLeft;
    int PlayerData::*resource;
    int PlayerData::*limit;
    void (DataRobot::*worship)(const Reply&);
    Point countAt;
    Point buttonAt;
};

namespace {

// WorshipTab keeps only a reference to its record, so the record must outlive the tab, as a
// constant at namespace scope does.
constexpr Deity kStaminaGods{
    .picture = "活动-参拜体力诸神.jpg",
    .sentence = "你今天还有    次参拜体力诸神机会",
    .fullNotice = "体力值已满!",
    .worshipsLeft = &PlayerData::pd_get_phy_times,
    .resource = &PlayerData::phy_strength,
    .limit = &PlayerData::phy_strength_limit,
    .worship = &DataRobot::ResPectphy,
    .countAt = {275, 123},
    .buttonAt = {123, 223},
};

constexpr Deity kWarGod{
    .picture = "活动-参拜战斗圣佛.jpg",
    .sentence = "你今天还有    次参拜战斗圣佛机会",
    .fullNotice = "战意值已满!",
    .worshipsLeft = &PlayerData::pd_get_warpath_times,
    .resource = &PlayerData::war_will,
    .limit = &PlayerData::warpath_limit,
    .worship = &DataRobot::ResPectwar,
    .countAt = {272, 123},
    .buttonAt = {520, 223},
};

constexpr char kUsedUp[] = "参拜次数已经用完,充值提高VIP等级获得更多免费体力!";
constexpr ButtonArt kRoundGreenButton{"圆弧按钮绿1.png", "圆弧按钮绿2.png", "圆弧按钮绿2.png"};
constexpr float kNoticeDelay = 0.1f;

}  // namespace

RiskSeeTiliGodView::RiskSeeTiliGodView() : WorshipTab(kStaminaGods) {}

RiskSeePkGodView::RiskSeePkGodView() : WorshipTab(kWarGod) {}

bool WorshipTab::GetIn() {
    addTopPanel();
    const auto backdrop = addBackdrop(deity_.picture);
    sentence_ = backdrop->add(shadowLabel("", 24), kSentenceAt);
    count_ = backdrop->add(shadowLabel("", 24, kYellow), deity_.countAt);
    worshipButton_ =
        backdrop->add(roundButton(kRoundGreenButton, "参拜", {this, &WorshipTab::Lottery}), deity_.buttonAt);
    // Shares its place with the worship button; showWorshipsLeft hides one of the two, so they
    // never show together.
    rechargeButton_ =
        backdrop->add(roundButton(kRoundGreenButton, "充值", &WorshipTab::toCharge), deity_.buttonAt);
    showWorshipsLeft();
    return true;
}

// With 3 left, the label "3" lies over the blanks of the sentence and the worship button shows.
// With 0 or less, the count is hidden and the recharge button takes over.
void WorshipTab::showWorshipsLeft() {
    const int left = gameData.playerData.*deity_.worshipsLeft;
    sentence_->SetText(left > 0 ? deity_.sentence : kUsedUp);
    count_->SetText(std::to_string(left));
    count_->setVisible(left > 0);
    worshipButton_->setVisible(left > 0);
    rechargeButton_->setVisible(left <= 0);
}

void WorshipTab::Lottery() {
    GameKit::playClickSound();
    const PlayerData& player = gameData.playerData;
    // A resource at its limit or above it, say 120 of 120, ends the tap here, before a request is
    // sent.
    if (player.*deity_.resource >= player.*deity_.limit) {
        return MessageBox::RollMsg(*this, deity_.fullNotice, kNoticeDelay, kRed);
    }
    (DataRobot::shareDataRobot().*deity_.worship)({this, &WorshipTab::Lotteryfin});
}

void WorshipTab::Lotteryfin(const Answer& answer) {
    if (refusedTooLate(answer)) return;
    if (!answer.ok()) return showRefusal(answer);
    // The merge has to come before showWorshipsLeft, which reads the remaining count from the
    // player data.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    MessageBox::RollMsg(*this, "参拜成功!", kNoticeDelay, kGreen);
    showWorshipsLeft();
}

}  // namespace vaskor
