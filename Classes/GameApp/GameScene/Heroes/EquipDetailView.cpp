/*
 * Builds the modal panel for one piece of equipment and keeps its figures current. GetIn lays out
 * the heading, wearer, tabs, pages, prices and buttons in turn; the name, cost and chance labels
 * start empty and get their text from showFigures, which runs again when the certain-success
 * switch is flipped. The description and the suit are two lists of nodes, and openTab shows one
 * list while it hides the other. Cost and chance are worked out by strengthenCost and
 * strengthenRate from the piece itself.
 */
#include "EquipDetailView.h"

#include "CatalogueTables.h"
#include "EquipListItemCreateor.h"
#include "EquipSprite.h"
#include "Equipping.h"
#include "FullPage.h"
#include "GLBMFont.h"
#include "GameData.h"
#include "RowContent.h"
#include "Sheets.h"
#include "SlotWord.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// On the panel
constexpr Point kBackAt{104, 764};
constexpr Point kTakeOffAt{530, 763};
constexpr Point kIconAt{163, 654};
constexpr Point kNameAt{163, 557};
constexpr Point kSlotWordAt{228, 508};
constexpr Point kWearerAt{485, 508};
constexpr Point kFirstStatNameAt{398, 679};
constexpr Point kFirstStatValueAt{478, 676};
constexpr Point kStatStep{0, -35};
constexpr Point kPageFrameAt{308, 323};
constexpr Point kDescriptionTabAt{46, 454.5f};
constexpr Point kDescriptionMarkAt{37, 452};
constexpr Point kSuitTabAt{322, 454.5f};
constexpr Point kSuitMarkAt{295, 452};
constexpr Point kDescriptionAt{130, 335};
constexpr Point kSuitAt{40, 235};
constexpr Point kGetSuitAt{300, 250};
constexpr Point kCoinsAt{305, 125};
constexpr Point kCostAt{265, 88};
constexpr Point kRateAt{573, 127};
constexpr Point kIngotPriceAt{544, 88};
constexpr Point kSwitchAt{391, 110};
constexpr Point kStrengthenAt{184, 50};
constexpr Point kQuickStrengthenAt{434, 50};

// On the two pages
constexpr Point kIntroAt{3, 25};
constexpr Point kSourceAt{3, -75};
constexpr TextBox kParagraphBox{{450, 70}, Align::Left};
constexpr Point kSuitNameAt{35, 128};
constexpr Point kSuitBonusAt{30, -55};
constexpr TextBox kSuitBonusBox{{490, 70}, Align::Left};
constexpr Point kNoSuitAt{150, 100};

constexpr Color kRateColor{0, 228, 0};
constexpr float kHeaderButtonScale = 0.9f;
constexpr float kNumberScale = 0.9f;
constexpr int kMenuZ = 1;
constexpr int kMarkZ = 2;
constexpr int kPageZ = 3;

// These values double as the tags of the tab buttons, so infochange can pass a button's tag
// straight to openTab.
enum Tab { kDescriptionTab, kSuitTab };

// ShowValue walks this table from top to bottom, so the order here is the order of the rows on the
// panel.
constexpr std::pair<int EquipData::*, const char*> kStats[] = {
    {&EquipData::hp, "生命值文字.png"},    {&EquipData::attack, "攻击力文字.png"},
    {&EquipData::avoid, "回避率文字.png"}, {&EquipData::hit, "命中率文字.png"},
    {&EquipData::crit, "暴击率文字.png"},  {&EquipData::magic_def, "法防文字.png"},
    {&EquipData::phy_def, "物防文字.png"},
};

constexpr struct {
    float _MSuitModel::*value;
    const char* name;
    const char* ending;
} kSuitBonuses[] = {
    {&_MSuitModel::add_hp, "生命", "点 "},        {&_MSuitModel::add_attack, "攻击", "点"},
    {&_MSuitModel::add_avoid, "回避", "点"},      {&_MSuitModel::add_phy_def, "物防", "点 "},
    {&_MSuitModel::add_magic_def, "魔防", "点 "}, {&_MSuitModel::add_hit, "命中", "点"},
    {&_MSuitModel::add_crit, "暴击", "点"},
};

// The four pieces stand in one row, 125 apart, at points relative to the suit page.
constexpr std::pair<EquipSlot, Point> kSuitPieces[] = {
    {EQUIP_WEAPON, {80, 70}},
    {EQUIP_BOOK, {205, 70}},
    {EQUIP_MOUNT, {330, 70}},
    {EQUIP_ARMOUR, {455, 70}},
};

std::string bonusText(const _MSuitModel& suit) {
    std::string text = "装备";
    for (const auto& bonus : kSuitBonuses) {
        const float value = suit.*bonus.value;
        // With add_hp 100, add_attack 50 and the rest 0, the text becomes 装备附加生命100点 附加攻击50点. A
        // bonus of zero or less adds nothing, and the space in some endings keeps the phrases
        // apart.
        if (value > 0) text += fmt::format("附加{}{:.0f}{}", bonus.name, value, bonus.ending);
    }
    return text;
}

void describeSuit(Node& page, const _MSuitModel& suit) {
    page.add(label(suit.name, 32, kGreen), {.at = kSuitNameAt, .anchor = kLowerLeft});
    page.add(shadowLabel(bonusText(suit), 24, kSuitBonusBox, kGreen, kLowerLeft), kSuitBonusAt);
    for (const auto& [slot, at] : kSuitPieces) {
        const EquipSet::Piece piece = suit.piece(slot);
        // A slot without a piece stays blank, and the other pieces keep their places.
        if (piece.id > 0) page.add(EquipSprite::create(piece.filesign, piece.level), at);
    }
}

}  // namespace

Ref<EquipDetailView> EquipDetailView::create(const Ref<EquipData>& equipment, Node& opener) {
    return makeScreen<EquipDetailView>(VIEW_EQUIP_DETAIL, equipment, opener);
}

// The opener is held weakly, so the panel does not keep it alive. Its tag is copied, so it can
// still be read once the opener is gone.
EquipDetailView::EquipDetailView(Ref<EquipData> equipment, Node& opener)
    : equip_(std::move(equipment)), parentNode_(opener.weak_from_this()), parentTag_(opener.tag()) {}

bool EquipDetailView::GetIn() {
    loadSheet("res.bag");
    const auto modal = addModal(*this, 0);
    const auto panel = modal->add(picture("装备详细大底框.png"), kScreenCentre);
    const auto menu = addMenu(*panel, kMenuZ);
    modal->setSubMenu(menu);

    addHeading(*panel);
    menu->add(button(kBackButton, {this, &EquipDetailView::returnSel}),
              {.at = kBackAt, .scale = kHeaderButtonScale});
    addWearer(*panel, *menu);
    // This has to come before the two page methods: it assigns both node lists, which they then
    // extend. Assigned later, the lists would lose the pages, and openTab could no longer hide
    // them.
    addTabs(*panel, *menu);
    addDescriptionPage(*panel);
    addSuitPage(*panel, *menu);
    addPrices(*panel, *menu);
    addStrengthenButtons(*menu);
    // Waits until both lists are complete, since openTab reaches just the nodes already in them.
    openTab(kDescriptionTab);
    // Uses the labels, the coin counter, the stats node and both switch buttons, so it has to
    // follow the methods that create them.
    showFigures();
    return true;
}

void EquipDetailView::addHeading(Node& panel) {
    panel.add(EquipSprite::create(*equip_), {.at = kIconAt, .scale = 1.3f});
    nameLabel_ = panel.add(shadowLabel("", 30, kItemNameColor), kNameAt);
    panel.add(shadowLabel(slotWord(equip_->equip_type), 23), kSlotWordAt);
    // The stat rows get a node of their own, so that ShowValue can clear them without touching the
    // rest of the panel.
    statsNode_ = panel.add(make<Node>());
}

void EquipDetailView::addWearer(Node& panel, Menu& menu) {
    const auto wearer = wearerOf(*equip_);
    // A piece that nobody wears gets neither a wearer's name nor a take-off button.
    if (!wearer) return;
    panel.add(shadowLabel(wearer->short_name, 23), kWearerAt);
    // The wearer's id travels as the button's tag to dropdownequip, which is handed the pressed
    // button.
    menu.add(button("卸下按钮1.png", "卸下按钮2.png", {this, &EquipDetailView::dropdownequip}),
             {.at = kTakeOffAt, .scale = kHeaderButtonScale, .tag = wearer->id});
}

// The open page's tab is a mere picture; the other one is a button.
void EquipDetailView::addTabs(Node& panel, Menu& menu) {
    panel.add(picture("切换底框.png"), kPageFrameAt);
    const auto mark = [&](const char* name, Point at) {
        return panel.add(picture(name), {.at = at, .z = kMarkZ, .anchor = kMiddleLeft});
    };
    const auto tab = [&](const char* name, Point at, Tab opens) {
        return menu.add(button(name, {this, &EquipDetailView::infochange}),
                        {.at = at, .anchor = kMiddleLeft, .tag = opens});
    };
    // A tab button belongs to the page it leads away from: while the description is open, the
    // button for the suit shows, and the other way round.
    descriptionPage_ = {mark("装备说明切换按钮1.png", kDescriptionMarkAt),
                        tab("套装切换按钮2.png", kSuitTabAt, kSuitTab)};
    suitPage_ = {mark("套装切换按钮1.png", kSuitMarkAt),
                 tab("装备说明切换按钮2.png", kDescriptionTabAt, kDescriptionTab)};
}

void EquipDetailView::addDescriptionPage(Node& panel) {
    const auto page = panel.add(picture("装备说明与获得条件.png"), kDescriptionAt, kPageZ);
    page->add(shadowLabel(equip_->intro, 25, kParagraphBox, kWhite, kLowerLeft), kIntroAt);
    page->add(shadowLabel(equip_->getway, 25, kParagraphBox, kWhite, kLowerLeft), kSourceAt);
    descriptionPage_.push_back(page);
}

void EquipDetailView::addSuitPage(Node& panel, Menu& menu) {
    const auto page = panel.add(make<Node>(), kSuitAt, kPageZ);
    // Listed before the lookup, because the branch for a found suit returns early.
    suitPage_.push_back(page);
    if (const auto suit = MSuit::shareMSuit().findSuit(equip_->equip_id, MSuit::kAnySlot)) {
        return describeSuit(*page, *suit);
    }
    page->add(shadowLabel("该装备不是套装", 32, kGreen, kLowerLeft), kNoSuitAt);
    // This button is a child of the menu and not of the page, so hiding the page would leave it on
    // screen. Its own entry in the list makes it vanish with the suit tab.
    suitPage_.push_back(menu.add(
        captionButton(kGreenButton, "获取套装", {this, &EquipDetailView::togetpackage}), kGetSuitAt));
}

void EquipDetailView::addPrices(Node& panel, Menu& menu) {
    coinCounter_ = panel.add(GLBMFont::create(gameData.playerData.coin, "whilefont.fnt"),
                             {.at = kCoinsAt, .anchor = kLowerRight, .scale = kNumberScale});
    costLabel_ = panel.add(shadowLabel("", 26, kWhite, kLowerRight), kCostAt);
    rateLabel_ = panel.add(shadowLabel("", 26, kRateColor, kLowerRight), kRateAt);
    // This price comes from the system data and not from the piece, so showFigures leaves it
    // alone.
    panel.add(shadowLabel(fmt::to_string(gameData.sysData.strengthenOkIngot), 26, kGreen, kLowerRight),
              kIngotPriceAt);
    const Handler toggle{this, &EquipDetailView::SetMustSuccess};
    // Both buttons share one place and one handler. They are the two faces of a single switch, and
    // showFigures leaves just the one that matches mustSucceed_ visible.
    mustSucceedOnButton_ = menu.add(button("百分百成功率2.png", toggle), kSwitchAt);
    mustSucceedOffButton_ = menu.add(button("百分百成功率1.png", toggle), kSwitchAt);
}

void EquipDetailView::addStrengthenButtons(Menu& menu) {
    const bool overMainPage = parentTag_ == VIEW_HERO_DETAIL && gameData.cardDetailMainPage;
    if (parentTag_ != VIEW_BAG_LIST && !overMainPage) return;
    // Reached only over the bag list; over the main page heroDetailFromTag keeps the value it had.
    if (!overMainPage) gameData.heroDetailFromTag = VIEW_EQUIP_DETAIL;
    menu.add(captionButton(kRedButton, "强化", {this, &EquipDetailView::UpgradeEquip}), kStrengthenAt);
    menu.add(captionButton(kRedButton, "一键强化", {this, &EquipDetailView::QuickUpgradeEquip}),
             kQuickStrengthenAt);
}

void EquipDetailView::infochange(Node& tab) {
    openTab(tab.tag());
}

void EquipDetailView::openTab(int tab) {
    for (const auto& node : descriptionPage_) node->setVisible(tab == kDescriptionTab);
    for (const auto& node : suitPage_) node->setVisible(tab == kSuitTab);
}

void EquipDetailView::SetMustSuccess() {
    mustSucceed_ = !mustSucceed_;
    showFigures();
}

void EquipDetailView::showFigures() {
    nameLabel_->SetText(EquipListItemCreateor::nameOf(*equip_));
    costLabel_->SetText(fmt::format("{:.0f}", strengthenCost(*equip_)));
    // At s_level 10 this reads 80%, or 100% with the switch on. The 100 becomes a float beside
    // strengthenRate's result, which the format needs.
    rateLabel_->SetText(fmt::format("{:.0f}%", mustSucceed_ ? 100 : strengthenRate(*equip_)));
    coinCounter_->setString(gameData.playerData.coin);
    mustSucceedOnButton_->setVisible(mustSucceed_);
    mustSucceedOffButton_->setVisible(!mustSucceed_);
    ShowValue();
}

void EquipDetailView::ShowValue() {
    // The rows are built anew on each refresh; without the clearing, new rows would pile up on the
    // old ones.
    statsNode_->removeAllChildren();
    Point offset;
    for (const auto& [field, name] : kStats) {
        const int value = (*equip_).*field;
        if (value <= 0) continue;
        statsNode_->add(picture(name), {.at = kFirstStatNameAt + offset, .anchor = kMiddleRight});
        statsNode_->add(bitmapLabel(fmt::format("+{}", value)),
                        {.at = kFirstStatValueAt + offset, .scale = kNumberScale});
        // Moves on only after a row was drawn, so skipped figures leave no gap. With hp 120,
        // attack 0 and avoid 5, the hp caption stands at y 679 and the avoid caption right below
        // it at 644.
        offset = offset + kStatStep;
    }
}

}  // namespace vaskor
