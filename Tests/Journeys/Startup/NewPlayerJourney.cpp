// A new player's road: the opening story, the starting hero and the nickname.
#include "GLSound.h"
#include "GameData.h"
#include "Journey.h"
#include "Routes.h"
#include "engine/Audio.h"

namespace vaskor {
namespace {

// Leads an account without a player through the opening story, the hero choice and the nickname.
// startStory stops where the story begins, and a test then skips it or waits it out. The name
// given to submit goes to the server in request 10002 with the chosen hero's id, unless it is
// refused on the spot.
class NewPlayerJourney : public Journey {
protected:
    void startStory() {
        launchToLoginFace("newcomer");
        press("进入游戏按钮");
    }

    void submit(const std::string& nickname) {
        press("input.png");
        type(nickname);
        press("注册-进入按钮");
    }

    void dismiss(const std::string& message) {
        expect(message);
        press("确定");
    }
};

TEST_F(NewPlayerJourney, RegistersAndIsBackAfterARestart) {
    startStory();
    press("跳过动画按钮");
    // Skipping stops the story's track and brings the volume back to full.
    EXPECT_EQ(audio::musicVolume(), 1);
    EXPECT_EQ(audio::currentMusic(), "");

    press("李广选人卡片");
    wait(0.5);
    snap("hero-choice-3");
    press("选人确定按钮");
    press("注册-返回按钮");
    EXPECT_TRUE(shows("赵云选人大图") && shows("赵云选人卡片1") && shows("李广选人卡片2"));
    snap("hero-choice-1");
    press("聂小倩选人卡片");
    wait(0.5);
    snap("hero-choice-2");
    // The new hero's large picture takes the place of the one before.
    EXPECT_EQ(count("选人大图"), 1u);
    press("选人确定按钮");

    press("注册-进入按钮");
    dismiss("请输入昵称");
    snap("nickname");
    for (const char* forbidden : {"管理员", "GM"}) {
        submit(forbidden);
        dismiss("昵称存在非法字符");
    }
    EXPECT_EQ(sent("10002"), 0u);
    server().refuseRequest("10002", "昵称已被使用");
    submit("小倩");
    dismiss("昵称已被使用");

    // A forbidden word is refused as the whole name, not as a part of one. Of these eight
    // characters seven are kept, as the restart shows.
    submit("管理员的好朋友们");
    waitUntil([&] { return !views().empty(); });
    // The hero confirmed last is sent, not the one given up with the back button.
    EXPECT_EQ(lastRequest("10002")["hero_id"], 102);
    const int player = gameData.playerData.id;

    restart();
    EXPECT_EQ(gameData.playerData.id, player);
    expect(Target("管理员的好朋友").exactly());
}

TEST_F(NewPlayerJourney, TheStoryRunsToTheHeroChoiceByItself) {
    startStory();
    const std::pair<double, const char*> moments[] = {
        {4, "开场_对白1"}, {12, "开场_对白2"}, {17, "开场2.jpg"},      {23, "开场_对白3"},
        {27, "开场3.jpg"}, {32, "开场_对白4"}, {38.2, "选人确定按钮"},
    };
    double now = 0;
    for (const auto& [second, picture] : moments) {
        EXPECT_FALSE(shows("选人确定按钮"));
        // The moments count from the start of the story, so each wait is the difference: from 4 to
        // 12 it lasts 8 seconds.
        wait(second - std::exchange(now, second));
        EXPECT_TRUE(shows(picture)) << picture;
        snap("story-" + std::to_string(static_cast<int>(second)));
    }
    EXPECT_EQ(audio::currentMusic(), "m_fight.mp3");
    EXPECT_EQ(audio::musicVolume(), 1);
    EXPECT_TRUE(gameData.heroList.empty());
}

// The music switch silences a running track through its volume, which the story's fade leaves at 0.
TEST_F(NewPlayerJourney, TheStoryKeepsSwitchedOffMusicSilent) {
    launchToLoginFace("newcomer");
    GLSound& sound = GLSound::shareGLSound();
    sound.setMusicVol(0);
    sound.musicOn = false;
    press("进入游戏按钮");
    expect("开场1.jpg");
    wait(1);
    EXPECT_EQ(audio::musicVolume(), 0);
}

TEST_F(NewPlayerJourney, ANewEntryAnswerReplacesTheKeptOne) {
    // This entry offers hero 7 alone and is left before a hero is confirmed. Were its list kept,
    // the request after the second entry would carry 7 instead of 101.
    server().replaceAnswer("game_in.php",
                           R"({"state":true, "new_player":true, "sys_data":{"initHero":[{"hero_id":7}]}})");
    startStory();
    press("跳过动画按钮");
    Routes::restart();
    for (const char* button : {"进入游戏按钮", "跳过动画按钮", "选人确定按钮"}) press(button);
    submit("子龙");
    EXPECT_EQ(lastRequest("10002")["hero_id"], 101);
}

}  // namespace
}  // namespace vaskor
