// Which pack, sheet or file supplies a picture, and what is left after it is released.
#include "GLRes.h"

#include "BareDevice.h"
#include "Common.h"
#include "GameKit.h"
#include "PackBuilder.h"

namespace vaskor {
namespace {

using support::buildPack;
using support::buildPng;
using support::buildSheet;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Registry : public BareDevice {
protected:
    void registerPack(const std::string& name, const support::PackFiles& files) {
        put(packaged, name, buildPack(files));
        GLRes::loadRes(name);
    }

    /// 0 when there is no such picture.
    static float sideOf(const std::string& picture) {
        const auto sprite = GLRes::getSprite(picture);
        return sprite ? sprite->width() : 0;
    }
};

TEST_F(Registry, ADownloadedPackIsPreferredUnlessItIsCorrupt) {
    const std::string downloaded = buildPack({{"a", "downloaded"}, {"b", "downloaded"}});
    put(packaged, "a.rzp", buildPack({{"a", "packaged"}}));
    put(writable, "a.rzp", downloaded.substr(0, downloaded.size() - 1));
    put(packaged, "b.rzp", buildPack({{"b", "packaged"}}));
    put(writable, "b.rzp", downloaded);

    EXPECT_EQ(GLRes::getFile("a.rzp", "a"), "packaged");
    EXPECT_EQ(GLRes::getFile("b.rzp", "b"), "downloaded");
    EXPECT_EQ(GLRes::getFile("absent.rzp", "a"), "packaged") << "the first registered pack wins";
    EXPECT_FALSE(GLRes::getFile("a.rzp", "c"));
    EXPECT_THAT(assets::missing(), ElementsAre("absent.rzp", "c"));
}

TEST_F(Registry, ExtensionPacksAddFilesUpToTheFirstGap) {
    put(packaged, "res.card.0.rzp", buildPack({{"base", "0"}, {"zero", "0"}}));
    put(writable, "res.card.1.rzp", buildPack({{"one", "1"}}));
    put(packaged, "res.card.3.rzp", buildPack({{"three", "3"}}));
    registerPack("res.card.rzp", {{"base", "base"}});

    logged.lines.clear();
    EXPECT_EQ(GLRes::getFile("res.card.rzp", "base"), "base");
    EXPECT_EQ(GLRes::getFile("res.card.rzp", "zero"), "0");
    EXPECT_EQ(GLRes::getFile("res.card.1.rzp", "one"), "1");
    EXPECT_THAT(logged.lines, IsEmpty()) << "a registered pack is not looked for again";
    EXPECT_FALSE(GLRes::getFile("res.card.rzp", "three"));

    registerPack("res.icon.0.rzp", {{"icon", "0"}});
    logged.lines.clear();
    registerPack("res.icon.rzp", {});
    EXPECT_THAT(logged.lines, Not(Contains(AllOf(HasSubstr("Load: "), HasSubstr("res.icon.0.rzp")))))
        << "nor is an extension pack";
    EXPECT_EQ(GLRes::getFile("res.icon.rzp", "icon"), "0");
}

TEST_F(Registry, RegisteringLogsThePlacesOfTheBasePackAndTheNameOfEachExtension) {
    const auto registrationLines = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : std::exchange(logged.lines, {}))
            if (line.starts_with("Load: ") || line.starts_with("new : ") || line == "find not found.")
                lines.push_back(line);
        return lines;
    };
    const std::string downloads = GLSys::getTempDir();
    put(packaged, "res.card.0.rzp", buildPack({}));
    put(writable, "res.card.1.rzp", buildPack({}));
    logged.lines.clear();
    registerPack("res.card.rzp", {});
    EXPECT_THAT(registrationLines(),
                ElementsAre("Load: " + downloads + "res.card.rzp", "Load: res.card.rzp",
                            "new : res.card.0.rzp", "new : res.card.1.rzp", "new : res.card.2.rzp"));

    GLRes::loadRes("absent.rzp");
    EXPECT_THAT(registrationLines(),
                ElementsAre("Load: " + downloads + "absent.rzp", "Load: absent.rzp", "find not found."));
    EXPECT_THAT(assets::missing(), ElementsAre("absent.rzp"));
}

TEST_F(Registry, ASheetComesBeforeALooseFileAndThatBeforeAPack) {
    registerPack("res.rzp",
                 {{"图.png", buildPng(3)}, {"s.plist", buildSheet("图.png", 1)}, {"s.png", buildPng(8)}});
    EXPECT_EQ(sideOf("图.png"), 3);
    put(packaged, "图.png", buildPng(2));
    EXPECT_EQ(sideOf("图.png"), 3) << "it is decoded once";
    GLRes::unloadAllTexture();
    EXPECT_EQ(sideOf("图.png"), 2);

    EXPECT_TRUE(GLRes::loadPlist("s.plist", "s.png"));
    EXPECT_TRUE(GLRes::loadPlist("s.plist", "s.png"));
    GLRes::unloadAllTexture();
    const auto sprite = GLRes::getSprite("图.png");
    EXPECT_EQ(sprite->width(), 1);

    GLRes::unloadPlist("res.rzp", "s.plist", "s.png");
    EXPECT_EQ(sideOf("图.png"), 2);
    EXPECT_FALSE(textures().find("s.png"));
    EXPECT_EQ(sprite->frame()->texture->size().width, 8);
}

TEST_F(Registry, AnIncompleteSheetIsNotRecorded) {
    registerPack("a.rzp", {{"s.png", buildPng(8)}, {"broken.png", "?"}, {"broken.plist", "<plist>"}});
    EXPECT_FALSE(GLRes::loadPlist("s.plist", "s.png"));
    EXPECT_FALSE(GLRes::loadPlist("broken.plist", "s.png"));

    registerPack("b.rzp", {{"s.plist", buildSheet("图.png", 1)}});
    EXPECT_FALSE(GLRes::loadPlist("s.plist", "absent.png"));
    EXPECT_FALSE(GLRes::loadPlist("s.plist", "broken.png"));
    EXPECT_TRUE(GLRes::loadPlist("s.plist", "s.png"));
    EXPECT_EQ(sideOf("图.png"), 1);
}

TEST_F(Registry, TheLogSaysWhereAPictureWasLookedFor) {
    const auto linesAbout = [&](const std::string& picture) {
        std::vector<std::string> lines;
        for (const std::string& line : std::exchange(logged.lines, {}))
            if (line.find(picture) != std::string::npos || line.starts_with("imgFile")) lines.push_back(line);
        return lines;
    };
    EXPECT_FALSE(GLRes::getSprite("early.png"));
    EXPECT_THAT(linesAbout("early.png"), IsEmpty()) << "no pack was asked for";

    GLRes::loadRes("absent.rzp");
    EXPECT_FALSE(GLRes::getSprite("x.png"));
    EXPECT_THAT(linesAbout("x.png"), ElementsAre("getSprite : file [x.png] not found"));
    EXPECT_FALSE(GLRes::findSprite("提示"));
    EXPECT_THAT(linesAbout("提示"), ElementsAre("getSprite : file [提示] not found"))
        << "a title is looked for as a picture first";

    registerPack("a.rzp", {{"bad.png", "?"}, {"s.plist", buildSheet("图.png", 1)}});
    registerPack("b.rzp", {{"s.png", buildPng(8)}});
    EXPECT_FALSE(GLRes::getSprite("bad.png"));
    EXPECT_THAT(linesAbout("bad.png"), IsEmpty()) << "it is there, but no picture";
    EXPECT_THAT(assets::missing(), ElementsAre("early.png", "absent.rzp", "x.png", "bad.png"))
        << "each is recorded, without a line of its own";
    EXPECT_TRUE(GLRes::loadPlist("s.plist", "s.png"));
    EXPECT_THAT(linesAbout("s.png"),
                ElementsAre("imgFile size = 0", fmt::format("imgFile size = {}", buildPng(8).size())));
}

TEST_F(Registry, ReleasingASheetLeavesTheFramesThatAnotherSupplies) {
    registerPack("res.rzp", {{"a.plist", buildSheet("图.png", 1)},
                             {"a.png", buildPng(8)},
                             {"b.plist", buildSheet("图.png", 2)},
                             {"b.png", buildPng(8)}});
    ASSERT_TRUE(GLRes::loadPlist("a.plist", "a.png"));
    ASSERT_TRUE(GLRes::loadPlist("b.plist", "b.png"));
    GLRes::unloadPlist("res.rzp", "b.plist", "b.png");
    EXPECT_EQ(sideOf("图.png"), 1);
    GLRes::unloadPlist("res.rzp", "a.plist", "a.png");
    EXPECT_EQ(sideOf("图.png"), 0);
}

TEST_F(Registry, ANameWithADirectoryNeverReachesTheFileSystem) {
    const std::string outside = put(writable, "private.png", buildPng(4));
    const std::string upward = "../" + writable.path().filename().string();
    put(writable, "private.rzp", buildPack({}));
    registerPack("res.rzp", {{"a\\b.png", buildPng(8)}, {"a\\s.plist", buildSheet("图.png", 1)}});
    std::filesystem::create_directory(writable.path() / "a");

    EXPECT_EQ(sideOf(outside), 0);
    EXPECT_EQ(sideOf(upward + "/private.png"), 0);
    GLRes::loadRes(upward + "/private.rzp");
    EXPECT_FALSE(GLRes::getResFile(upward + "/private.rzp"));
    EXPECT_TRUE(GLRes::loadPlist("a/s.plist", "a/b.png"));
    EXPECT_TRUE(std::filesystem::is_empty(writable.path() / "a"));
}

TEST_F(Registry, OnlyAPictureThatIsNeededCountsAsMissing) {
    EXPECT_FALSE(GLRes::findSprite("提示"));
    EXPECT_FALSE(GLRes::hasPicture("提示"));
    EXPECT_FALSE(GLRes::getSprite("needed.png"));
    EXPECT_THAT(assets::missing(), ElementsAre("needed.png"));
}

TEST_F(Registry, AShutdownForgetsPacksSheetsAndPictures) {
    registerPack("res.rzp",
                 {{"a.png", buildPng(3)}, {"s.plist", buildSheet("b.png", 1)}, {"s.png", buildPng(8)}});
    GLRes::loadPlist("s.plist", "s.png");
    GLRes::getSprite("a.png");
    native::nativeShutdown();

    EXPECT_EQ(sideOf("a.png") + sideOf("b.png"), 0);
    GLRes::loadRes("res.rzp");
    GLRes::loadPlist("s.plist", "s.png");
    EXPECT_EQ(sideOf("b.png"), 1);
}

TEST_F(Registry, TheCardBadgeShowsTypeAndBonusInTurn) {
    const std::string picture = buildPng(4);
    registerPack("res.rzp", {{"uncommon.png", picture}, {"属性-加强.png", picture}, {"加3红.png", picture}});
    EXPECT_FALSE(GameKit::attributeSprite("强化"));
    EXPECT_FALSE(GameKit::getCardLeftDown("1", "强化型", 0)->children().at(0)->hasActions());
    EXPECT_EQ(GameKit::getCardLeftDown("1", "", 3)->children().size(), 1);

    const auto badge = GameKit::getCardLeftDown("7", "强化型", 3);
    badge->onEnter();
    const auto typeAndBonusAfter = [&](double seconds) {
        for (int step = 0; step * kStepSeconds < seconds; ++step) director().step();
        return std::pair(badge->children().at(0)->opacity(), badge->children().at(1)->opacity());
    };
    EXPECT_EQ(typeAndBonusAfter(1), std::pair(255, 0));
    EXPECT_EQ(typeAndBonusAfter(2.8), std::pair(0, 255));
    EXPECT_EQ(typeAndBonusAfter(2.8), std::pair(255, 0));
    EXPECT_THAT(assets::missing(), IsEmpty());
}

TEST_F(Registry, ACardBadgeWithoutSomeOfItsPicturesStillTakesTurns) {
    registerPack("res.rzp", {{"属性-加强.png", buildPng(4)}});
    const auto badge = GameKit::getCardLeftDown("3", "强化型", 4);
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->children().size(), 1);
    EXPECT_TRUE(badge->children().at(0)->hasActions());
    EXPECT_THAT(assets::missing(), ElementsAre("uncommon.png", "加4红.png"));
}

}  // namespace
}  // namespace vaskor
