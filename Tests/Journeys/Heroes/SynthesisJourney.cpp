/*
 * Drives the fragment synthesis screen by taps and compares what it shows with the client's bag
 * and the sandbox account. The fixture seeds the account before the login, which brings the
 * fragments to the client, then opens the screen and fills its slots in order. From there the
 * tests run a synthesis to its end, leave and reopen the screen, or replace the answers to
 * requests 10084 and 10085.
 */
#include "GrowthTest.h"
#include "Server/Forms.h"

namespace vaskor {
namespace {

// Tap points by slot index; index 3 is the slot that openAndFill(3) leaves empty.
constexpr Point kSlots[] = {{319, 670}, {554, 438}, {319, 214}, {84, 438}};

class SynthesisJourney : public GrowthTest {
protected:
    /// With three fragments of 燕青萝 and one of 墨尘 in the bag, and the first `slots` of them put in.
    void openAndFill(int slots) {
        editAccount([](sandbox::Account& account) {
            addFragments(account, 111, 3);
            addFragments(account, 115, 1);
        });
        loginAs();
        openBag("碎片");
        pressAndSettle("合成按钮");
        // Slots 0 to 2 use up the stack of three, so slot 3 has to take the single fragment of the
        // other stack.
        for (int slot = 0; slot < slots; ++slot) fill(slot, slot < 3 ? "燕青萝" : "墨尘");
    }
    void fill(int slot, const std::string& name) {
        tap(kSlots[slot]);
        settle();
        pressAndSettle(name);
    }
    std::size_t filled() { return count("碎片遮罩"); }
};

TEST_F(SynthesisJourney, FourFragmentsBecomeTheChosenOne) {
    openAndFill(3);
    pressAndSettle("确认合成按钮");
    expect("需要四个碎片才可以合成哦!");
    pressAndSettle(Target("确定").exactly());
    tap(kSlots[3]);
    settle();
    EXPECT_FALSE(shows("燕青萝"));
    // Three slots hold copies out of two stacks; nothing is held below none.
    EXPECT_TRUE(reads("所持数:0"));
    snap("synthesis-picker");
    // The rows take taps only within the list's touch area, which begins two points right of its window.
    tap(53, expect("墨尘").middle.y);
    settle();
    // The picker is still open, so the tap at x 53 has chosen nothing.
    ASSERT_TRUE(shows("所持数:0"));
    pressAndSettle("墨尘");
    snap("synthesis");

    press("确认合成按钮");
    wait(0.8);
    snap("synthesis-spin");
    expect("碎片合成目标框");
    settle();
    snap("synthesis-choice");
    press(Target("卡片碎片").nth(1));
    expect("获得碎片");
    pressAndSettle(Target("确定").exactly());
    EXPECT_EQ(filled(), 0u);
    EXPECT_FALSE(shows("确认合成按钮"));
    snap("synthesis-after");
    tap(kSlots[0]);
    settle();
    goBack();
    expect("确认合成按钮");

    // Both stacks are spent, 3 - 3 and 1 - 1, which leaves the chosen fragment as the only entry.
    // The size checks must stop the test before the indexing below.
    ASSERT_EQ(gameData.chipList.size(), 1u);
    ASSERT_EQ(account().fragments.size(), 1u);
    EXPECT_EQ(gameData.chipList[0]->id, account().fragments[0].id);
    EXPECT_EQ(gameData.chipList[0]->count, 1);
    EXPECT_EQ(gameData.chipList[0]->chip_id, lastRequest("10085")["chip_id"].asInt());
}

TEST_F(SynthesisJourney, SlotsOutlastTheScreenAsFarAsTheCountsCoverThem) {
    openAndFill(4);
    goBack();
    pressAndSettle("合成按钮");
    EXPECT_EQ(filled(), 4u);

    goBack();
    // Four copies are still in the slots, but the bag now covers two of the first stack and none
    // of the second, so two slots stay filled.
    gameData.chipList.front()->count = 2;
    gameData.chipList.pop_back();
    pressAndSettle("合成按钮");
    EXPECT_EQ(filled(), 2u);
}

TEST_F(SynthesisJourney, AChoiceAnsweredWithoutItsFragmentSpendsTheFourAndAddsNoBlankOne) {
    openAndFill(4);
    server().replaceAnswer("10085", R"({"state": true})");
    press("确认合成按钮");
    press(Target("卡片碎片").nth(0));
    expect("获得碎片");
    EXPECT_THAT(gameData.chipList, testing::IsEmpty());
}

TEST_F(SynthesisJourney, ShortOffersAndARefusalTrapNobodyAndCostNothing) {
    openAndFill(4);
    Json::Value answer = sandbox::object({{"state", true}, {"chip_data", Json::arrayValue}});
    server().replaceAnswer("10084", answer.toStyledString());
    pressAndSettle("确认合成按钮");
    pressAndSettle(Target("确定").exactly());
    EXPECT_EQ(filled(), 4u);

    answer["chip_data"].append(fragmentJson(account(), {112, 112, 1}));
    server().replaceAnswer("10084", answer.toStyledString());
    press("确认合成按钮");
    expect("碎片合成目标框");
    EXPECT_EQ(count("卡片碎片"), 1u);
    press("卡片碎片");
    expect("请重新合成");
    EXPECT_FALSE(shows("碎片合成目标框"));
    // The first stack still holds its three, so neither the empty offer nor the refused choice has
    // spent anything.
    EXPECT_EQ(gameData.chipList.front()->count, 3);
}

}  // namespace
}  // namespace vaskor
