/*
 * Checks that draw tickets and recharge orders are used up exactly once.
 */
#include "SandboxTest.h"

namespace sandbox {
namespace {

using ShopCommandsTest = SandboxTest;

TEST_F(ShopCommandsTest, ADrawSpendsNoMoreTicketsThanItsPriceAndNoneWhenRefused) {
    enter();
    edit([](Account& account) { account.items = {{20, kDrawTicketItem, 10}}; });
    refused("10017", {{"times", 5}});
    EXPECT_EQ(accepted("10017", {{"times", 10}})["reward"].size(), 10);
    // Ten tickets less one left means that a draw of ten costs nine. The remaining one cannot pay
    // for another.
    EXPECT_EQ(account().items.at(0).count, 1);
    EXPECT_EQ(refused("10017", {{"times", 10}}), 1003);
}

TEST_F(ShopCommandsTest, AnEarlierPaymentDoesNotPassForTheLatestOrder) {
    enter();
    refused("10056");
    EXPECT_TRUE(server->settlePayment(accepted("10055", {{"payment_id", 1}})["order_id"].asString()));
    accepted("10056");
    // The new order is unpaid, so the earlier payment must not confirm it.
    accepted("10055", {{"payment_id", 1}});
    refused("10056");
}

}  // namespace
}  // namespace sandbox
