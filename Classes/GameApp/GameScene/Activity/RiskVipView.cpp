/*
 * Shows what each VIP level grants, with the player's own level and a way to recharge. GetIn
 * builds a button for each usable row of the level table and a hidden panel for each row of the
 * reward table. Choosing a level then only switches between these ready parts: the button is
 * raised and disabled, and its panel slides in. Buttons and panels are matched by position in
 * their lists, so the order in which they are built matters.
 */
#include "RiskVipView.h"

#include <fmt/core.h>

#include "EquipSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "IconSprite.h"
#include "RewardTables.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr int kTopLevel = 6;
constexpr std::size_t kNamePrefixLength = 3;  // "VIP"

constexpr float kLevelPitch = 104;
constexpr Point kFirstButtonAt{60, 622.5};
constexpr float kRaisedButtonY = 632.5;
constexpr Point kFirstPriceAt{60.5, 550};
constexpr Point kBarAt{320, 590};
constexpr Point kFirstSegmentAt{25, 590};
constexpr Point kStatusAt{15, 492};
constexpr Point kRechargeAt{565, 508};
constexpr Point kRechargeCaptionAt{540, 492};
constexpr Point kPanelWaitsAt{313, 300.5};
// Right of the resting place by 600, so a chosen panel slides in from the right.
constexpr Point kPanelEntersAt{913, 320.5};
constexpr Point kPanelAt{313, 320.5};

// On a privilege panel
constexpr Point kHeroAt{167, 285};
constexpr float kTextTop = 325;
// Lower by 100, which leaves room for the hero's icon above the text.
constexpr float kTextTopUnderGift = 225;
constexpr float kSetNameX = 450;
constexpr float kSetPieceXs[] = {158, 238, 318, 398};
constexpr float kGapAboveSet = 28;
constexpr float kGapBelowSet = 39;
constexpr float kLineX = 120;
constexpr float kLinePitch = 30;
constexpr Color kInk{102, 0, 0};

// On the hero's icon
constexpr Point kRarityAt{96, 55};
constexpr Point kHeroNameAt{96, 25};

int ownLevel() {
    return MVip::shareMVip().getVipLevel(gameData.playerData);
}

std::string statusText() {
    const int level = ownLevel();
    // A level above the top one gets no sentence. Below the top, a player at level 2 reads how
    // much is still to be paid for VIP3.
    if (level >= kTopLevel) return level == kTopLevel ? "你现在是VIP最高级" : "";
    return fmt::format("你现在是 VIP{} 再充 {} 元RMB享受 VIP{}", level,
                       MVip::shareMVip().getVipRmb(gameData.playerData), level + 1);
}

Ref<Node> priceTag(int rmb) {
    auto tag = make<Node>();
    for (const auto& word : {label("充值", 18), label(std::to_string(rmb), 18, kYellow), label("元", 18)}) {
        // The tag's width so far is where the next word starts, so the three words stand side by
        // side whatever the length of the price.
        tag->add(word, {.at = Point{tag->width(), 0}, .anchor = kLowerLeft});
        tag->setSize({tag->width() + word->width(), word->height()});
    }
    return tag;
}

Ref<Node> heroGift(const _VipReward& row) {
    constexpr const char* kNumerals[] = {"", "一", "二", "三", "四", "五", "六", "七"};
    const int stars = GLJson::leadingInteger(row.v2_1);
    // Index 0 is blank and stars outside 1 to 7 get no numeral, which keeps the lookup inside the
    // table.
    const char* numeral = stars > 0 && stars < std::ssize(kNumerals) ? kNumerals[stars] : "";
    const auto hero = findById(gameData.baseHeroList, GLJson::leadingInteger(row.v1_1));

    auto icon = IconSprite::create(row.v4_1, row.v5_1);
    icon->add(shadowLabel(fmt::format("{}星稀有度英雄", numeral), 24, kWhite, kLowerLeft), kRarityAt);
    icon->add(shadowLabel(hero ? hero->short_name : "", 26, kWhite, kLowerLeft), kHeroNameAt);
    return icon;
}

void addLine(Node& panel, std::string text, Point at) {
    panel.add(label(std::move(text), 26, kInk), {.at = at, .anchor = kLowerLeft});
}

// Gives the height at which the text goes on.
float addEquipmentSet(Node& panel, const _VipReward& row, float top) {
    // Starting at 225, the pieces and the set's name stand at 197. The text goes on from 158 if
    // d_id is positive, otherwise from 197.
    const float y = top - kGapAboveSet;
    addLine(panel, row.group_name, {kSetNameX, y});
    for (int slot = 0; slot < std::ssize(kSetPieceXs); ++slot) {
        const EquipSet::Piece piece = row.piece(slot);
        // A piece that is missing leaves its place empty; the others do not move up.
        if (piece.id <= 0) continue;
        panel.add(EquipSprite::create(piece.filesign, piece.level),
                  {.at = Point{kSetPieceXs[slot], y}, .scale = 0.8f});
    }
    return row.d_id > 0 ? y - kGapBelowSet : y;
}

void fillPanel(Node& panel, const _VipReward& row) {
    // Holds the height of the last line. Without gift and set it starts at 325, so the first
    // privilege stands at 295 and the second at 265. Privileges that are not listed take up no
    // space.
    float y = row.num_1 > 0 ? kTextTopUnderGift : kTextTop;
    if (row.num_1 > 0 && row.reward_type_1 == REWARD_CARD) panel.add(heroGift(row), kHeroAt);
    if (row.group_id > 0) y = addEquipmentSet(panel, row, y);

    const std::pair<bool, std::string> privileges[] = {
        {row.phy_times > 0, fmt::format("体力购买次数{}", row.phy_times)},
        {row.warpath_times > 0, fmt::format("战意购买次数{}", row.warpath_times)},
        {row.coin > 0, fmt::format("铜钱{}", row.coin)},
        {row.level <= 4 && row.r_phy > 1, fmt::format("参拜体力次数{}", row.r_phy)},
        {row.level <= 4 && row.r_warpath > 1, fmt::format("参拜战意次数{}", row.r_warpath)},
        {row.level <= 3 && row.one_strengthen != 0, "一键强化"},
        {row.strengthen_min != 0, fmt::format("强化暴击最少值{}", row.strengthen_min)},
        {row.strengthen_max != 0, fmt::format("强化暴击最大值{}", row.strengthen_max)},
    };
    for (const auto& [listed, text] : privileges) {
        if (!listed) continue;
        y -= kLinePitch;
        addLine(panel, text, {kLineX, y});
    }
}

}  // namespace

Ref<RiskVipView> RiskVipView::create() {
    return makeScreen<RiskVipView>(TAG_VIEW_DEFAULT);
}

bool RiskVipView::GetIn() {
    addTopPanel();
    const auto menu = addMenu(*this);
    addLevelButtons(*menu);
    addLevelBar();
    add(label(statusText(), 26), {.at = kStatusAt, .anchor = kLowerLeft});
    addRechargeButton(*menu);
    addPrivilegePanels();
    // Comes last, because it works on the buttons and panels that the steps above have made.
    setCurrentLevel();
    return true;
}

void RiskVipView::addLevelButtons(Menu& menu) {
    for (const auto& row : MVip::shareMVip().getArray()) {
        // Guards substr, which throws when the start lies past the end of the string.
        if (row->name.size() < kNamePrefixLength) continue;
        const std::string number = row->name.substr(kNamePrefixLength);
        const int level = GLJson::leadingInteger(number);
        if (level == 0) continue;

        // Placed by level, not by row: "VIP3" gives level 3 and an offset of 208, and its pictures
        // are VIP_3a.png and VIP_3b.png.
        const Point offset{kLevelPitch * (static_cast<float>(level) - 1), 0};
        const auto plain = fmt::format("VIP_{}a.png", number);
        const auto chosen = fmt::format("VIP_{}b.png", number);
        // The chosen picture is the face for a disabled button, so setVipLevelConent shows it by
        // disabling the item. The tag carries the level to MenuSeletor.
        levelButtons_.push_back(menu.add(button(plain, plain, chosen, {this, &RiskVipView::MenuSeletor}),
                                         {.at = kFirstButtonAt + offset, .tag = level}));
        add(priceTag(row->rmb), {.at = kFirstPriceAt + offset, .anchor = kCentred});
    }
}

void RiskVipView::addLevelBar() {
    add(picture("活动VIP升级条底.png"), kBarAt, 2);
    // The bar itself stays empty: the segments tell the level.
    add(progressBar("活动VIP升级条.png"), kBarAt, 3);
    // One segment for each level reached: level 2 puts them at x 25 and 129, level 0 puts none.
    for (int i = 0, level = ownLevel(); i < level; ++i) {
        add(picture("活动VIP升级条分段.png"), kFirstSegmentAt + Point{kLevelPitch * i, 0}, 4);
    }
}

void RiskVipView::addRechargeButton(Menu& menu) {
    menu.add(button(kRedButton, &RiskVipView::chargeview), kRechargeAt)->setScale(0.7f, 0.6f);
    // Added to the tab and not to the button, so the button's uneven scale does not squeeze the
    // text.
    add(shadowLabel("充值", 24, kWhite, kLowerLeft), kRechargeCaptionAt, 10);
}

void RiskVipView::addPrivilegePanels() {
    const auto& rows = VipReward::shareVipReward().getArray();
    for (int level = 0; level < std::ssize(rows); ++level) {
        const auto panel =
            add(picture("活动VIP专享特权框small.png"), {.at = kPanelWaitsAt, .visible = false});
        if (const auto row = findBy(rows, &_VipReward::level, level)) fillPanel(*panel, *row);
        // A level without a row still gets its blank panel, so that the index in panels_ remains
        // the level.
        panels_.push_back(panel);
    }
}

void RiskVipView::setCurrentLevel() {
    setVipLevelConent(ownLevel());
}

void RiskVipView::MenuSeletor(Node& levelButton) {
    GameKit::playClickSound();
    setVipLevelConent(levelButton.tag());
}

void RiskVipView::setVipLevelConent(int level) {
    if (level > kTopLevel) return;
    // Level 0 has no button, so a player without VIP is shown what VIP1 offers.
    if (level == 0) level = 1;

    for (int i = 0; i < std::ssize(levelButtons_); ++i) {
        MenuItem& item = *levelButtons_[i];
        // Buttons start at level 1 and panels at level 0, hence i + 1 here and plain i below. This
        // counts on the level table listing its levels upwards from 1 without gaps.
        const bool chosen = i + 1 == level;
        item.setEnabled(!chosen);
        item.setPosition({item.position().x, chosen ? kRaisedButtonY : kFirstButtonAt.y});
    }
    for (int i = 0; i < std::ssize(panels_); ++i) {
        Node& panel = *panels_[i];
        panel.setVisible(i == level);
        if (i != level) continue;
        // Put back to the right each time, since an earlier showing left the panel at its resting
        // place.
        panel.setPosition(kPanelEntersAt);
        panel.run(act::moveTo(0.2f, kPanelAt));
    }
}

}  // namespace vaskor
