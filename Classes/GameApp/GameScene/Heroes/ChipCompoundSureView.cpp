/*
 * Shows the offered fragments as cards, sends the chosen one to the server with the four stack
 * ids, and settles the fragment list when the answer is good. The ids are copied on construction,
 * so the view does not need chipdata afterwards. A refusal leaves the list alone and closes the
 * view.
 */
#include "ChipCompoundSureView.h"

#include <algorithm>

#include "BadgedCard.h"
#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kCardsAt[] = {{181, 470}, {455, 470}};
constexpr int kOverlayZ = 10;

Ref<Node> fragmentCard(const ChipItem& chip) {
    const auto card = badgedCard(CardFace::of(chip));
    card->add(picture("卡片碎片.png"), card->centre(), kOverlayZ);
    return card;
}

// Runs once per slot, so a stack that fills two slots is charged twice: a count of 2 drops to 1,
// and the second call deletes the stack.
void spendCopy(int stackId) {
    const auto stack = findById(gameData.chipList, stackId);
    if (stack && stack->count > 1) {
        --stack->count;
    } else {
        gameData.delChip(stackId);
    }
}

}  // namespace

Ref<ChipCompoundSureView> ChipCompoundSureView::create(const Records<ChipItem>& offered,
                                                       const ChipSlots& slots) {
    return makeScreen<ChipCompoundSureView>(VIEW_COMPOUND_SURE, offered, slots);
}

ChipCompoundSureView::ChipCompoundSureView(Records<ChipItem> offered, const ChipSlots& slots)
    : offeredChips_(std::move(offered)) {
    // The id is read through each pointer, which is why no slot may be null.
    std::ranges::transform(slots, slotChipIds_.begin(), &ChipItem::id);
}

bool ChipCompoundSureView::GetIn() {
    const auto modal = addModal(*this, 0);
    modal->add(picture("碎片合成目标框.png"), kScreenCentre);
    const auto menu = modal->addSubMenu();
    // The tag is the index into offeredChips_ that chooseChip reads back. Offers beyond the two
    // positions get no card.
    for (int offer = 0; offer < std::min(std::ssize(offeredChips_), std::ssize(kCardsAt)); ++offer) {
        menu->add(button(fragmentCard(*offeredChips_[offer]), {this, &ChipCompoundSureView::chooseChip}),
                  {.at = kCardsAt[offer], .tag = offer});
    }
    return true;
}

void ChipCompoundSureView::chooseChip(Node& card) {
    GameKit::playClickSound();
    // Binds exactly four ids; another size of ChipSlots would not compile here.
    const auto [first, second, third, fourth] = slotChipIds_;
    DataRobot::shareDataRobot().compose_chip_select(first, second, third, fourth,
                                                    offeredChips_.at(card.tag())->chip_id,
                                                    {this, &ChipCompoundSureView::chooseChipFinish});
}

void ChipCompoundSureView::chooseChipFinish(const Answer& answer) {
    if (!answer.ok()) {
        MessageBox::ConMsg("", answer.msg());
        return closeWin();
    }
    // The answer's count still includes the copies that were given up. One that names no stack would add a
    // blank fragment to the list.
    if (answer["chip_data"].has("id")) gameData.addChip(answer["chip_data"]);
    // Has to follow addChip, whose count is the one before spending: a stack reported as 3 with
    // one copy given up ends at 2.
    for (const int stackId : slotChipIds_) spendCopy(stackId);
    MessageBox::ConMsg("", "获得碎片", {this, &ChipCompoundSureView::closeWin});
}

}  // namespace vaskor
