/*
 * Builds a full-screen page from an order's subject, description and price, with two buttons that
 * run the caller's functions; the order's id and callback address are not used here.
 */
#include "PaymentPanel.h"

#include <fmt/format.h>

namespace desktop {

using namespace engine;

namespace {

constexpr Rect kScreen{{}, kDesignSize};
constexpr Rect kSheet{70, 270, 500, 420};
constexpr Point kSubjectAt{320, 572};
constexpr Point kDescriptionAt{320, 526};
constexpr Point kPriceAt{320, 462};
constexpr Point kNoteAt{320, 402};
constexpr Rect kCancelButton{100, 296, 205, 68};
// Starts 30 after the cancel button's end at 305 and ends 30 before the sheet's edge at 570.
constexpr Rect kPayButton{335, 296, 205, 68};
constexpr float kTextWidth = 460;

}  // namespace

PaymentPanel::PaymentPanel(const Order& order, std::function<void()> pay, std::function<void()> cancel)
    : Panel(kScreen, Rank::OverTheGame) {
    addPage(kSheet, "沙盒收银台");
    addText(order.subject, kSubjectAt, 30, kInk, kTextWidth);
    addText(order.description, kDescriptionAt, 22, kFaintInk, kTextWidth);
    // Two decimals: a price of 6 shows as 6.00.
    addText(fmt::format("{:.2f} 元", order.price), kPriceAt, 48, kAccent);
    addText("仅为模拟，不会产生任何费用", kNoteAt, 20, kFaintInk);
    addButton("取消支付", kCancelButton, kFaintInk, std::move(cancel));
    addButton("确认支付", kPayButton, kAccent, std::move(pay));
}

}  // namespace desktop
