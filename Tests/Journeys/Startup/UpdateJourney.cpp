// The pack check at start-up, and the download of outdated packs.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "GLRes.h"
#include "GLSys.h"
#include "GameNative.h"
#include "Journey.h"
#include "LogCapture.h"
#include "Md5.h"
#include "PackBuilder.h"
#include "PackDownload.h"
#include "Routes.h"
#include "UpdateScene.h"
#include "engine/Files.h"

namespace vaskor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Starts the game against a list of packs and checks which are fetched, what the download screen
// shows and which files remain in the data folder. A test puts packs there, sets the server's list
// and answers, then launches. An answer on hold stops a download midway, so that the screen can be
// looked at or the game quit. An old pack gives way only to one that has arrived whole and matches
// its listed digest; after a failed transfer the start-up goes on with the old one.
constexpr const char* kDataPack = "res.data.rzp";
constexpr const char* kLoginFace = "进入游戏按钮";

std::string md5Of(const std::string& bytes) {
    MD5Context context;
    MD5Init(context);
    MD5Update(context, bytes);
    MD5Final(context);
    return context.hex();
}

class UpdateJourney : public Journey {
protected:
    // Changes the list alone; a test that wants the download to succeed must also make the server
    // send a pack with this digest.
    void listOnly(const std::string& filename, const std::string& md5) {
        Json::Value list;
        list["files"][0]["filename"] = filename;
        list["files"][0]["md5"] = md5;
        server().replaceAnswer("res/list", list.toStyledString());
    }

    std::size_t packsFetched() {
        return static_cast<std::size_t>(std::ranges::count_if(server().requests(), [](const auto& request) {
            // The list lies under res/ too and is left out. A request counts even if its download
            // fails.
            return request.name.starts_with("res/") && request.name != "res/list";
        }));
    }

    // Both packs hold the same entry, so its text tells which of them is being read.
    const std::string oldPack = support::buildPack({{"error.txt", "old"}});
    const std::string newPack = support::buildPack({{"error.txt", "new"}});
};

TEST_F(UpdateJourney, OutdatedPacksAreDownloadedUnderTheProgressBarAndCurrentOnesAreNot) {
    writeFile(dataFolder() / kDataPack, oldPack);
    writeFile(dataFolder() / "res.team.rzp", oldPack);
    // With one pack fetched and this one held, the bar stands between 0 and 100.
    server().holdAnswer("res/res.team.rzp");
    launch();
    expect("正在检查资源文件");
    expect("下载资源....0%");
    EXPECT_THAT(expect("资源下载中....").name, HasSubstr(" MB/"));
    const auto bar = std::static_pointer_cast<ProgressBar>(expect("process_green.png").node.lock());
    EXPECT_GT(bar->percent(), 0);
    EXPECT_LT(bar->percent(), 100);
    for (const char* slide : {"ad1.jpg", "ad2.jpg"}) expect(slide, 6.1);
    snap("download");
    // The old file is untouched while its successor is still on the way.
    EXPECT_EQ(readFile(dataFolder() / "res.team.rzp"), oldPack);

    server().releaseAnswers();
    expect(kLoginFace);
    EXPECT_EQ(packsFetched(), 2u);
    EXPECT_THAT(GLRes::getFile(kDataPack, "error.txt").value_or(""), HasSubstr("管理员"));

    restart();
    // The count runs on over the restart: still two, as both packs now match the list.
    EXPECT_EQ(packsFetched(), 2u);
}

// A slide takes the place of the one before, so that a long download does not pile up pictures, and sizes
// that cannot be read count as nothing rather than as an endless total.
TEST_F(UpdateJourney, TheSlidesTakeTurnsAndUnreadableSizesCountAsNothing) {
    Json::Value list;
    for (const auto& [name, size] :
         {std::pair{kDataPack, Json::Value(-5)}, {"res.team.rzp", Json::Value()}}) {
        Json::Value& file = list["files"].append(Json::Value());
        file["filename"] = name;
        file["md5"] = md5Of(newPack);
        if (!size.isNull()) file["size"] = size;
    }
    server().replaceAnswer("res/list", list.toStyledString());
    server().holdAnswer("res/res.data.rzp");
    launch();
    expect("下载资源....0%");
    expect(Target("资源下载中....0% (0.00 MB/0.00 MB)").exactly(), 1.1);
    // Six slides take turns, and the first follows the last.
    for (const int slide : {1, 2, 3, 4, 5, 6, 1}) {
        expect(fmt::format("ad{}.jpg", slide), 6.1);
        EXPECT_EQ(count(".jpg"), 1u) << slide;
    }
    server().releaseAnswers();
    expect(kLoginFace);
}

TEST_F(UpdateJourney, APackOfALaterPassReplacesTheOneThatIsOpen) {
    launchToLoginFace();
    // Opens the old pack, so that the later pass has an open one to replace.
    GLRes::loadRes(kDataPack);
    std::string md5 = md5Of(newPack);
    // The listed digest may be in capitals; a comparison that minded case would turn the good pack
    // away.
    std::ranges::transform(md5, md5.begin(), [](unsigned char digit) { return std::toupper(digit); });
    listOnly(kDataPack, md5);
    server().replaceAnswer("res/res.data.rzp", newPack);

    Routes::restart();
    expect("process_bg.png");
    expect(kLoginFace);
    EXPECT_EQ(GLRes::getFile(kDataPack, "error.txt"), "new");
}

TEST_F(UpdateJourney, AFailedOrKilledDownloadLeavesTheOldPack) {
    const std::string page = "res/res.data.rzp";
    // In turn: a good body with an error status, a body without its first byte and so with another
    // digest, a broken connection, and an answer still missing when the game quits.
    const std::function<void()> failures[] = {
        [&] { server().replaceAnswer(page, newPack, 404); },
        [&] { server().replaceAnswer(page, newPack.substr(1)); },
        [&] { server().dropAnswer(page); },
        [&] { server().holdAnswer(page); },
    };
    writeFile(dataFolder() / kDataPack, oldPack);
    for (const auto& failure : failures) {
        listOnly(kDataPack, md5Of(newPack));
        failure();
        launch();
        expect("process_bg.png");
        // The held download never leads to the login face, so its wait ends once the server holds
        // the answer.
        waitUntil([&] { return shows(kLoginFace) || server().heldAnswers() > 0; });
        quit();
        EXPECT_EQ(readFile(dataFolder() / kDataPack), oldPack);
        // No partly written file with a longer name may be left among the packs.
        EXPECT_THAT(UpdateScene::findAllRzp(), Not(Contains(HasSubstr(".rzp."))));
    }
    // One request for each failure: a failed pack is not asked for again in the same start.
    EXPECT_EQ(packsFetched(), std::size(failures));
}

// Only a pack file that cannot be made is a "stream open error"; a write that fails later ends the transfer
// without it. Either way the old pack stays.
TEST_F(UpdateJourney, OnlyAPackFileThatCannotBeMadeIsAStreamOpenError) {
    writeFile(dataFolder() / kDataPack, oldPack);
    const std::string body(std::size_t{256} * 1024, 'x');
    // The digest fits the body, so only the writing can fail.
    const PackDownload::Pack pack{.filename = kDataPack, .md5 = md5Of(body)};
    // Each piece that arrives counts towards the progress before it is written; a pack file that cannot be
    // made takes none.
    std::uint64_t counted = 0;
    const auto fetch = [&](const std::string& folder) {
        const support::LogCapture log;
        PackDownload download({}, "", folder);
        // Hands the answer straight to the finishing step, without a server.
        download.downloadFileFinish(pack, {.status = 200, .body = body});
        counted = download.downloadedBytes();
        return log.lines;
    };
    EXPECT_THAT(fetch((dataFolder() / "gone").string() + "/"), Contains("stream open error"));
    EXPECT_EQ(counted, 0U);

    // Past this size a write fails.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 4096 bytes against a body of 262144; the hard one stays,
    // so that the old limit can be set again.
    const rlimit small{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto lines = fetch(dataFolder().string() + "/");
    // Put back before the checks, so that nothing written after the fetch is held to the small
    // limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_THAT(lines, Not(Contains("stream open error")));
    EXPECT_THAT(lines, Contains(HasSubstr("download file error. res.data.rzp")));
    EXPECT_EQ(counted, body.size());
    EXPECT_EQ(readFile(dataFolder() / kDataPack), oldPack);
}

TEST_F(UpdateJourney, AnUnusableListLeadsOnWithTheLocalPacks) {
    // A path out of the folder, a backslash, another file type and an empty name: none is fetched,
    // though no local pack was given this digest.
    for (const char* name : {"../res.main.rzp", "a\\b.rzp", "settings.xml", ""}) {
        listOnly(name, md5Of(newPack));
        launchToLoginFace();
    }
    // An error status, a body that is not JSON, and a files entry that is not an array.
    for (const auto& [body, status] : {std::pair{"{}", 500}, {"<html>", 200}, {R"({"files":7})", 200}}) {
        server().replaceAnswer("res/list", body, status);
        launchToLoginFace();
    }
    EXPECT_EQ(packsFetched(), 0u);
}

TEST_F(UpdateJourney, TheListWaitsForThePlatformButNotForEver) {
    // Called directly so that nativeUpdateRes can be held back; until it comes, no list is asked
    // for.
    native::nativeInit(640, 960);
    wait(5);
    EXPECT_EQ(sent("res/list"), 0u);
    native::nativeUpdateRes();
    expect(kLoginFace, 1);
    EXPECT_EQ(sent("res/list"), 1u);

    quit();
    native::nativeInit(640, 960);
    wait(10);
    EXPECT_TRUE(shows("正在检查资源文件"));
    // Without that call the wait ends between 10 and 11 seconds, and the count stays at the first
    // run's one request: the local packs are used.
    expect(kLoginFace, 1);
    EXPECT_EQ(sent("res/list"), 1u);
}

TEST_F(UpdateJourney, DebugModeAsksForNothing) {
    activity().java().define({kJNIPakageName, "getDebug", "()I"}, [](const java::Arguments&) { return 1; });
    launchToLoginFace();
    EXPECT_EQ(sent("res/list"), 0u);
}

}  // namespace
}  // namespace vaskor
