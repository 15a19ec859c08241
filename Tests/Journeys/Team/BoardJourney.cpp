// The formation board: its requests, its cards, its switch and its panel.
#include <fmt/format.h>

#include <set>

#include "FormationCards.h"
#include "GLUserData.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "StageBattle.h"
#include "SureFormationView.h"

namespace vaskor {
namespace {

// The tick box is tapped by its place, because an unticked box shows no 勾.png to search for.
constexpr Point kAutoFightBox{550, 690};

// Opens the board without the road to it, so that a test chooses the battle kind and the ally
// itself. The helpers read the formation from the game data and the cards from the screen, which
// lets a test check that the two agree.
class BoardJourney : public Journey {
protected:
    // The numbers 71 to 75 differ from each other, so a value in the request shows which of the
    // board's parameters it came from. A null ally means a fight without help. Each call replaces
    // the board that was open.
    void openBoard(int kind = BATTLE_KIND_DUNGEON, const Ref<FightingFriend>& ally = nullptr) {
        MainFrameScene::setContentVIew(SureFormationView::create({71, 72, 73, 74, 75, kind}, ally));
        step();
    }

    // Keeps the order of the list, so two equal results mean that no entry has changed its place.
    static std::vector<int> positions() {
        std::vector<int> result;
        for (const auto& entry : gameData.playerData.fightFormList) result.push_back(entry->pos);
        return result;
    }

    // Some entry must hold the position, as the result of the search is used unchecked. The ally's
    // place yields FORM_ID_ALLY instead of a hero's id.
    static int idAt(int position) {
        return findBy(gameData.playerData.fightFormList, &HeroForm::pos, position)->id;
    }

    // The card of the hero at that position.
    driver::Shown cardOf(int position) {
        // Goes from the position to the hero and on to the image of its card, so the place
        // returned is where the card is drawn and not where the data puts it. The position must
        // belong to a hero in the list.
        const auto hero = findById(gameData.heroList, idAt(position));
        return expect(GameData::getCardFilename(hero->filesign));
    }
    Point cardAt(int position) { return cardOf(position).middle; }
};

TEST_F(BoardJourney, EachBattleKindSendsItsOwnValues) {
    const auto ally = std::make_shared<FightingFriend>();
    ally->id = 81;
    ally->player_id = 82;
    ally->filesign = "zhaoyun";
    ally->five_e = "金";
    // A null value stands for a key that must not be sent: reading a missing key from a const
    // Json::Value yields null, so both compare equal.
    const Json::Value absent;
    const char* keys[] = {"dup_main_id",          "dup_id",         "event_id", "boss_id", "fight_type",
                          "help_fight_player_id", "fight_player_id"};
    const struct {
        int kind;
        bool withAlly;
        bool hasBack;
        // In the order of the keys above. A gate fight, for example, sends 74 as both dup_id and
        // boss_id, and 75 as fight_type. A dungeon fight sends the ally's player_id, 82, with
        // fight type 0, or -1 with fight type 1 when no ally comes.
        std::array<Json::Value, 7> values;
    } cases[] = {
        {BATTLE_KIND_EXPLORE_BOSS, false, false, {71, 72, 73, 0, 1, -1, absent}},
        {BATTLE_KIND_DUNGEON, true, true, {71, 72, 73, 0, 0, 82, absent}},
        {BATTLE_KIND_DUNGEON, false, true, {71, 72, 73, 0, 1, -1, absent}},
        {BATTLE_KIND_ACTIVITY, true, true, {71, 72, 73, 0, 0, 82, absent}},
        {BATTLE_KIND_ARENA, false, true, {absent, 0, 0, 0, 2, absent, 73}},
        {BATTLE_KIND_EXPLORE_PLAYER, false, false, {absent, 72, 71, 73, 0, absent, 2}},
        {BATTLE_KIND_GATE, false, true, {absent, 74, 71, 74, 75, absent, 2}},
        {BATTLE_KIND_FRIEND_DUEL, false, true, {absent, 0, 0, 0, 5, absent, 73}},
    };
    loginAs();
    // Refusing each fight keeps the battle from starting, so the next case can open its own board.
    server().refuseRequest("10005", "暂不开战", 1, sandbox::Server::kAlways);
    for (const auto& wanted : cases) {
        SCOPED_TRACE(wanted.kind);
        gameData.playerData.fightFormList.front()->isDead = true;
        openBoard(wanted.kind, wanted.withAlly ? ally : nullptr);
        EXPECT_EQ(shows("返回按钮"), wanted.hasBack);
        press("确认战斗按钮");
        expect("暂不开战");
        press(Target("确定").exactly());

        const Json::Value request = lastRequest("10005");
        std::set<std::string> sentKeys;
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            EXPECT_EQ(request[keys[i]], wanted.values[i]) << keys[i];
            // A key sent with an explicit null would pass the comparison above. It is left out of
            // the set here, so the comparison of all the names catches it.
            if (!wanted.values[i].isNull()) sentKeys.insert(keys[i]);
        }
        // Nothing else travels besides the envelope, the wave and the battle array.
        sentKeys.insert({"cmd", "player_id", "secure_key", "server_id", "area", "battle_array"});
        const auto names = request.getMemberNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), sentKeys);
        EXPECT_EQ(request["area"], 101);
        // Stops the test on any other size before single entries are read. The ally has the last
        // of the six, with hero_id 81, or -1 when nobody helps.
        ASSERT_EQ(request["battle_array"].size(), 6u);
        EXPECT_EQ(request["battle_array"][0]["type"], 0);
        EXPECT_EQ(request["battle_array"][5]["type"], 1);
        EXPECT_EQ(request["battle_array"][5]["hero_id"], wanted.withAlly ? 81 : -1);
    }
    // One request for each case: a refused fight is not sent again.
    EXPECT_EQ(sent("10005"), std::size(cases));
}

TEST_F(BoardJourney, BackRebuildsTheEntryScreenAndLackOfWarWillOffersARefill) {
    loginAs();
    for (const auto& [kind, screen] : {std::pair<int, int>{BATTLE_KIND_ARENA, VIEW_ARENA},
                                       {BATTLE_KIND_GATE, VIEW_GATE_LIST},
                                       {BATTLE_KIND_FRIEND_DUEL, VIEW_FRIENDS}}) {
        openBoard(kind);
        press("返回按钮");
        // The board was opened alone, with no entry screen beneath it, so back has to build the
        // right one from the battle kind.
        EXPECT_THAT(views(), testing::ElementsAre(screen));
    }
    openBoard();
    // With the code 1001 the client shows its own offer, 您的战意不足, and the board stays open behind
    // it.
    server().refuseRequest("10005", "战意不足", 1001);
    press("确认战斗按钮");
    expect("您的战意不足");
    EXPECT_TRUE(view(VIEW_FORMATION_CONFIRM));
}

// The board may be replaced from outside while its fight is asked for.
TEST_F(BoardJourney, AFightAnsweredAfterTheBoardHasGoneStartsNoBattle) {
    loginAs();
    driver::openStageBoard(*this, "村口遇袭");
    answerAfterTheScreenIsReplaced("10005", [&] { press("确认战斗按钮"); });
    // The server has already charged for the fight, so the client must take over the new will to
    // fight although no battle opens.
    EXPECT_EQ(gameData.playerData.war_will, account().warWill.value);
}

TEST_F(BoardJourney, OnlyTheDraggedCardSwaps) {
    loginAs();
    openBoard();
    const auto before = positions();
    const Point first = FormationCards::GetPos(0);
    // Sixty to the side is too short a way to reach another place, so the card returns to its own.
    drag(first, first + Point{60, 0});
    drag(FormationCards::GetPos(10), first);  // the ally's place is empty and cannot be picked up
    EXPECT_EQ(positions(), before);

    // While the two cards still glide, a third is touched, and then one of the two.
    const int hero = idAt(0);
    auto& touches = director().touches();
    for (const int touched : {4, 0}) {
        wait(0.5);
        const int displaced = idAt(2);
        touches.began(first);
        // Lets go 20 above the place's middle: a card need not be dropped exactly on the point.
        touches.moved(FormationCards::GetPos(2) + Point{0, 20});
        touches.ended(FormationCards::GetPos(2) + Point{0, 20});
        step();
        const auto swapped = positions();
        // The second pass touches place 2, where the dragged card is still arriving, and the first
        // an uninvolved card at 4. Neither touch may start another swap.
        const Point at = FormationCards::GetPos(touched == 0 ? 2 : touched);
        touches.began(at);
        touches.ended(at);
        EXPECT_EQ(positions(), swapped);
        EXPECT_EQ(idAt(0), displaced);
    }

    wait(0.5);
    drag(first, FormationCards::GetPos(10));
    EXPECT_EQ(idAt(10), hero);
    // The ally's empty place can be a target though it cannot be dragged: it trades places with
    // the hero and is now at 0.
    EXPECT_EQ(idAt(0), FORM_ID_ALLY);
}

// One card follows one finger, and a touch that the system takes away puts its card back.
TEST_F(BoardJourney, ASecondFingerOrALostTouchLeavesNoCardAdrift) {
    loginAs();
    openBoard();
    const auto before = positions();
    const int first = idAt(0);
    const int second = idAt(2);
    auto& touches = director().touches();
    // The last argument tells the fingers apart. While the first holds a card, the second must not
    // pick up another, so the card at 2 stays where it is, and lifting the second finger swaps
    // nothing.
    touches.began(FormationCards::GetPos(0), 1);
    touches.began(FormationCards::GetPos(2), 2);
    touches.moved(FormationCards::GetPos(8), 1);
    touches.moved(FormationCards::GetPos(6), 2);
    step();
    EXPECT_EQ(cardAt(2), FormationCards::GetPos(2));
    touches.ended(FormationCards::GetPos(8), 1);
    touches.ended(FormationCards::GetPos(6), 2);
    wait(0.5);
    EXPECT_EQ(idAt(8), first);
    EXPECT_EQ(idAt(2), second);
    EXPECT_EQ(cardAt(2), FormationCards::GetPos(2));
    // The card keeps the tag of the place where it was dealt.
    EXPECT_EQ(cardOf(8).node.lock()->parent()->tag(), 0);

    touches.began(FormationCards::GetPos(2));
    // Stops near place 4, so a normal release could have counted as a drop there. The cancelled
    // touch has to send the card home instead.
    touches.moved(FormationCards::GetPos(4) + Point{0, -60});
    touches.cancelled();
    wait(0.5);
    EXPECT_EQ(cardAt(2), FormationCards::GetPos(2));
    // Undoes the one swap that did take place, after which the whole formation must equal the one
    // at the start.
    drag(FormationCards::GetPos(8), FormationCards::GetPos(0));
    EXPECT_EQ(positions(), before);
}

TEST_F(BoardJourney, TheFormationPanelCoversTheCardsOrLeadsToTheFormations) {
    loginAs();
    openBoard();
    expect(gameData.playerData.usedTroopsName);
    press("推荐排阵按钮");
    expect("推荐排阵框");
    snap("team-panel");
    const auto before = positions();
    // The cards lie under the open panel, so a drag that would otherwise swap two of them must not
    // reach them.
    drag(FormationCards::GetPos(0), FormationCards::GetPos(2));
    EXPECT_EQ(positions(), before);
    press("推荐排阵按钮");
    EXPECT_FALSE(shows("推荐排阵框"));

    // Of two records with the id in use, the board shows the later one.
    const auto inUse = findById(gameData.troopsList, gameData.playerData.usedTroopsId);
    gameData.troopsList.push_back(std::make_shared<TroopsData>(*inUse));
    gameData.troopsList.back()->add_rate = 37;
    openBoard();
    press("推荐排阵按钮");
    expect("37%");

    // With the id 0 no formation is in use, and the panel leads to the list of formations.
    gameData.playerData.usedTroopsId = 0;
    press("推荐排阵按钮");
    press("去设置");
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_FORMATIONS));
}

TEST_F(BoardJourney, LongNamesAreCutBetweenTwoCharacters) {
    const auto repeated = [](std::size_t times) {
        return fmt::format("{}", fmt::join(std::vector<std::string>(times, "阵"), ""));
    };
    loginAs();
    // 43 characters are 129 bytes, of which 126 fit; "a" and 42 characters are 127 bytes and fit whole.
    findBy(gameData.heroList, &HeroData::is_leader, 1)->leader_skill_name = repeated(43);
    gameData.playerData.usedTroopsName = "a" + repeated(42);
    openBoard();
    // Needs the exact match, because the second name contains the first and would also satisfy a
    // search for a part of it.
    expect(Target(repeated(42)).exactly());
    expect(Target("a" + repeated(42)).exactly());
}

TEST_F(BoardJourney, AutoFightIsKeptButNeedsLevelTwentyOrAPayment) {
    loginAs();
    openBoard();
    // The finger comes down 250 to the left and is lifted on the box. That is no tap, so the
    // setting stays off.
    drag(kAutoFightBox + Point{-250, 0}, kAutoFightBox);
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_FIGHT), "false");
    tap(kAutoFightBox);
    // Below level 20 a payment is enough: the tick set above is still there on a new board. Once
    // rmb is 0 as well, the tap brings the notice and the setting is stored as off.
    gameData.playerData.level = 19;
    openBoard();
    EXPECT_TRUE(shows("勾.png"));

    gameData.playerData.rmb = 0;
    openBoard();
    tap(kAutoFightBox);
    expect("提示-20级开启");
    EXPECT_FALSE(shows("勾.png"));
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_FIGHT), "false");
}

}  // namespace
}  // namespace vaskor
