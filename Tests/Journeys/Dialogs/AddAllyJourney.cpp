/*
 * Returns from battles that were not fought, by handing a made-up ally straight to BattleReturn,
 * and checks the dialog about that ally and the stage list behind it. Login and a chosen dungeon
 * come from SetUp.
 */
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

class AddAllyJourney : public Journey {
protected:
    static constexpr int kStranger = 901;

    void SetUp() override {
        loginAs();
        // No battle has chosen a dungeon here, and the stage list that follows needs one.
        gameData.fbMainId = gameData.dupList.front()->id;
    }

    static void returnWithAlly(int battleKind, bool isFriend) {
        const HeroData& hero = *gameData.heroList.front();
        const auto ally = std::make_shared<FightingFriend>();
        ally->type = isFriend ? 1 : 0;
        ally->player_id = kStranger;
        ally->player_nickname = "路见不平";
        ally->filesign = hero.filesign;
        ally->five_e = hero.five_e;
        ally->hero_type = hero.type;
        ally->hero_uncommon = hero.uncommon;
        ally->hero_short_name = hero.short_name;
        // The ally stands in the list as after a real battle, so that a test can see it emptied.
        // The layer is cleared because a battle leaves no view behind it.
        gameData.fightingFriendList = {ally};
        viewLayer.removeAllChildren();
        MainFrameScene::BattleReturn({}, battleKind, ally);
    }
};

TEST_F(AddAllyJourney, AStrangerIsAskedAndTheStagesFollowEvenARefusal) {
    const Target add = Target("添加").exactly();
    returnWithAlly(BATTLE_KIND_DUNGEON, false);
    expect("得到友情点数:5");
    snap("add-ally");
    press(add);
    expect("提示-成功发送好友申请");
    expectView(VIEW_BATTLEFIELD_STAGES);
    EXPECT_TRUE(account().social.friends.contains(kStranger));
    EXPECT_TRUE(gameData.fightingFriendList.empty());

    // The first part has already made the stranger a friend on the server, while this ally still
    // says otherwise. The request is therefore refused, and the stages must follow all the same.
    returnWithAlly(BATTLE_KIND_ACTIVITY, false);
    press(add);
    expect("对方已经是您的好友");
    EXPECT_FALSE(shows("路见不平"));
    press("确定");
    expectView(VIEW_ACTIVITY_STAGES);
}

TEST_F(AddAllyJourney, AFriendIsOnlyConfirmedAndNoAllyNeedsNoDialog) {
    returnWithAlly(BATTLE_KIND_ACTIVITY, true);
    expect("得到友情点数:10");
    EXPECT_FALSE(shows("添加"));
    press("确定");
    expectView(VIEW_ACTIVITY_STAGES);

    MainFrameScene::BattleReturn({}, BATTLE_KIND_DUNGEON, nullptr);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BATTLEFIELD_STAGES));
    EXPECT_FALSE(shows("友情点"));
}

}  // namespace
}  // namespace vaskor
