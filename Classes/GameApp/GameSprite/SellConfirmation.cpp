/*
 * Lays out the sale question on a message box and leaves the answer to the caller's handler. Each
 * `AskMsg` only picks the icon class and words the summary, then passes everything on to
 * `openBox`. That opens the dialog, puts a shade on it and fills the shade from top to bottom,
 * with `addGrid` placing the goods between the text and the summary. Nothing is kept here between
 * calls.
 */
#include "SellConfirmation.h"

#include <algorithm>

#include "EquipData.h"
#include "EquipSprite.h"
#include "HeroData.h"
#include "IconSprite.h"
#include "MessageDialog.h"
#include "Tags.h"
#include "Widgets.h"
#include "ZOrders.h"

namespace vaskor {
namespace {

constexpr float kTitleY = 795;
constexpr float kTextY = 680;
constexpr Point kFirstIconAt{100, 630};
constexpr int kIconsPerRow = 5;
constexpr int kIconPitch = 110;
constexpr Point kCountOffset{48, -55};
constexpr Color kCountColor{130, 230, 255};
constexpr int kCountZ = 10;
constexpr Point kSummaryAt{320, 210};
constexpr Point kOkAt{210, 150};
constexpr Point kCancelAt{430, 150};

template <class Icon, class Record>
void addGrid(Node& shade, const Records<Record>& goods) {
    // Counts icons, not records, and so sets both the cell and the tag of a label. Only neighbours
    // are merged: pictures a, a, b, a make three groups, marked X2, X1 and X1.
    int group = 0;
    for (auto first = goods.begin(); first != goods.end(); ++group) {
        // The search starts at `first`, which matches itself, so a group has at least one record
        // and the loop always advances.
        const auto next = std::find_if(
            first, goods.end(), [&](const auto& record) { return record->filesign != (*first)->filesign; });
        // Group 7 falls in column 2 of row 1, which puts it at 100 + 220 = 320 across and 630 -
        // 110 = 520 up.
        const Point at = kFirstIconAt + Point{group % kIconsPerRow, -(group / kIconsPerRow)} * kIconPitch;
        shade.add(Icon::create(**first), at);
        shade.add(outlinedLabel(fmt::format("X{}", next - first), 30, kCountColor),
                  {.at = at + kCountOffset,
                   .z = kCountZ,
                   .anchor = kLowerRight,
                   .tag = TAG_SELL_COUNT_BASE + group});
        first = next;
    }
}

/// Everything but the box's own dimming lies on a second shade, the buttons too: the count labels of a grid
/// that reaches them stand above them, and the summary above the icons.
template <class Icon, class Record>
void openBox(std::string title, std::string text, const Records<Record>& goods, std::string summary,
             Handler okHandler, std::any userData) {
    const auto dialog = MessageDialog::open(Z_QUESTION_BOX, std::move(userData));
    // Without a dialog nothing is shown, and `okHandler` is dropped uncalled.
    if (!dialog) return;
    const auto shade = dialog->add(make<ColorLayer>(GLModeLayer::kDim),
                                   {.z = MessageDialog::kPanelZ, .tag = TAG_SELL_SHADE});
    MessageDialog::addTitle(*shade, std::move(title), kTitleY);
    MessageDialog::addText(*shade, std::move(text), kTextY, VerticalAlign::Top);
    addGrid<Icon>(*shade, goods);
    shade->add(label(std::move(summary), 24), kSummaryAt);
    dialog->putButtonsOn(*shade);
    dialog->addButton(kGreenButton, "确定", kOkAt, std::move(okHandler));
    dialog->addSilentButton(kRedButton, "取消", kCancelAt);
}

}  // namespace

void SellConfirmation::AskMsg(std::string title, std::string text, const Records<HeroData>& heroes,
                              std::int64_t coins, Handler okHandler, std::any userData) {
    // The number is that of the records, not of the icons, and the coins are shown as passed in,
    // not worked out from the heroes.
    openBox<IconSprite>(std::move(title), std::move(text), heroes,
                        fmt::format("共出售{}个英雄,可获得{}铜钱", heroes.size(), coins),
                        std::move(okHandler), std::move(userData));
}

void SellConfirmation::AskMsg(std::string title, std::string text, const Records<EquipData>& equipment,
                              std::int64_t coins, Handler okHandler, std::any userData) {
    openBox<EquipSprite>(std::move(title), std::move(text), equipment,
                         fmt::format("共出售{}个装备,可获得{}铜钱", equipment.size(), coins),
                         std::move(okHandler), std::move(userData));
}

}  // namespace vaskor
