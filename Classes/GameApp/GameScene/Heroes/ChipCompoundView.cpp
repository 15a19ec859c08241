/*
 * Draws the slots on a circle, requests the synthesis once all are filled, and plays the animation
 * that leads to the choice. GetIn builds the slots from chipdata, so a fragment picked in the list
 * shows up when the screen is made anew. A good answer stores the offers and starts
 * CompoundAction, which sets two timers: callback1 clears the icons, and a second later
 * cleanModeLayer opens the choice.
 */
#include "ChipCompoundView.h"

#include "ChipCompoundChooseView.h"
#include "ChipCompoundSureView.h"
#include "ChipSlots.h"
#include "DataRobot.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kCircleAt{319, 442};
constexpr Point kConfirmAt{528.5f, 156};
constexpr Point kIconShift{-2, 0};
constexpr Size kFlashSize{640, 800};
constexpr const char* kSlotPicture = "碎片合成目标头像.png";

// Clockwise from the top.
constexpr struct {
    Point onCircle;
    Point onNameFrame;
} kSlots[] = {
    {{297, 520.5f}, {310, 326}},
    {{533, 288.5f}, {546, 94}},
    {{297, 64}, {310, 13}},
    {{62, 288.5f}, {75, 94}},
};

// The turns in spinning() have to add up to this with its fade-in: 0.5 + 0.5 + 0.35 + 3 x 0.25 + 6
// x 0.15 = 3. The flash and both timers count from the same moment.
constexpr float kSpinSeconds = 3;

void addChipIcon(Node& slot, const ChipItem& chip) {
    const auto icon = slot.add(picture(GameData::getCardIconFilename(chip.filesign)),
                               {.at = slot.centre() + kIconShift, .z = 1, .tag = TAG_SLOT_ICON});
    icon->add(picture("碎片遮罩.png"), icon->centre());
}

Action spinning() {
    const auto turns = [](int count, float secondsEach) {
        return act::repeat(act::rotateBy(secondsEach, 360), count);
    };
    return act::sequence({act::fadeIn(0.5f), turns(1, 0.5f), turns(1, 0.35f), turns(3, 0.25f),
                          turns(6, 0.15f), act::fadeOut(0.1f)});
}

Action flashing() {
    // The white is full from 3.5 to 4 seconds and gone at 5, so cleanModeLayer, at 4, swaps the
    // circles just before it fades.
    return act::sequence({act::delay(kSpinSeconds), act::fadeIn(0.5f), act::delay(0.5f), act::fadeOut(1)});
}

}  // namespace

Ref<ChipCompoundView> ChipCompoundView::create() {
    return makeScreen<ChipCompoundView>(VIEW_COMPOUND);
}

bool ChipCompoundView::GetIn() {
    createInfo("碎片合成title.png", backTo(VIEW_FRAGMENTS), {}, VIEW_STYLE_PATTERN);
    GLRes::loadRes("res.icon.rzp");
    // Has to come before the addSlot loop, which draws whatever chipdata holds.
    emptyUncoveredSlots();
    addCircles();
    for (int slot = 0; slot < std::ssize(kSlots); ++slot) addSlot(slot);
    confirmButton_ = addMenu(*this, 1)->add(
        button("确认合成按钮1.png", "确认合成按钮2.png", {this, &ChipCompoundView::CompoundSel}), kConfirmAt);
    return true;
}

void ChipCompoundView::addCircles() {
    baseCircle_ = add(picture("碎片合成阵1.png"), kCircleAt, 1);
    spinCircle_ = add(picture("碎片合成阵2.png"), kCircleAt);
    spinCircle_->setOpacity(0);
    // The name frame and the slot menu are children of the base circle, so hiding that circle
    // hides them too.
    nameFrame_ = baseCircle_->add(picture("碎片合成角色名框.png"), baseCircle_->centre());
    slotMenu_ = addMenu(*baseCircle_, 4);
}

void ChipCompoundView::addSlot(int slot) {
    const auto slotButton = slotMenu_->add(button(kSlotPicture, {this, &ChipCompoundView::chooseChip}),
                                           {.at = kSlots[slot].onCircle, .tag = slot});
    // An empty slot keeps its button, so that it can be filled, but gets no icon or name.
    if (!chipdata[slot]) return;
    addChipIcon(*slotButton, *chipdata[slot]);
    nameFrame_->add(label(chipdata[slot]->chip_name, 20), kSlots[slot].onNameFrame, 12);
}

void ChipCompoundView::chooseChip(Node& slotButton) {
    GameKit::playClickSound();
    // The tag is the slot's index, under which the list stores the pick.
    replaceWith(ChipCompoundChooseView::create(slotButton.tag()));
}

void ChipCompoundView::CompoundSel() {
    GameKit::playClickSound();
    // CompoundAction and the choice both read through every slot, so none may be empty from here
    // on.
    if (filledSlots() < std::ssize(chipdata)) return MessageBox::ConMsg("提示", "需要四个碎片才可以合成哦!");
    DataRobot::shareDataRobot().compose_chip({this, &ChipCompoundView::CompoundSelFinish});
}

void ChipCompoundView::CompoundSelFinish(const Answer& answer) {
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    // Kept in a member because the choice is built only when the animation is over.
    offeredChips_ = readRecords<ChipItem>(answer["chip_data"]);
    // The choice has no way out but a card.
    if (offeredChips_.empty()) return MessageBox::ConMsg("", "没有可合成的碎片");
    // An offer is no stack of the player's: its "id" names the kind.
    for (const auto& offer : offeredChips_) offer->chip_id = std::exchange(offer->id, 0);
    CompoundAction();
}

void ChipCompoundView::CompoundAction() {
    // Stays until cleanModeLayer removes it by its tag, so that it covers the screen for the whole
    // animation.
    addModal(*this, 0, TAG_COMPOUND_BLOCKER, kTransparent);
    nameFrame_->removeAllChildren();
    for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
        // The turning circle needs icons of its own, since the slot buttons go out of sight with
        // the base circle.
        const auto holder = spinCircle_->add(picture(kSlotPicture), kSlots[slot].onCircle, 9);
        holder->setOpacity(0);
        addChipIcon(*holder, *chipdata[slot]);
    }
    const auto flash = add(make<ColorLayer>(kWhite, kFlashSize));
    flash->setOpacity(0);
    flash->run(flashing());

    baseCircle_->setVisible(false);
    confirmButton_->setVisible(false);
    spinCircle_->run(spinning());
    after(kSpinSeconds, &ChipCompoundView::callback1);
    after(kSpinSeconds + 1, &ChipCompoundView::cleanModeLayer);
}

// The circle has stopped turning, and the fragments are gone.
void ChipCompoundView::callback1() {
    // Only the icons go; the buttons stay and are the empty slots seen when the base circle
    // returns.
    for (const auto& slotButton : slotMenu_->children()) slotButton->removeChildByTag(TAG_SLOT_ICON);
    spinCircle_->removeAllChildren();
}

// The flash is at its brightest.
void ChipCompoundView::cleanModeLayer() {
    // Empties the slots while passing on their content. The stacks keep their counts until the
    // choice is confirmed.
    msglayer.add(ChipCompoundSureView::create(offeredChips_, std::exchange(chipdata, {})));
    removeChildByTag(TAG_COMPOUND_BLOCKER);
    spinCircle_->setVisible(false);
    baseCircle_->setVisible(true);
}

}  // namespace vaskor
