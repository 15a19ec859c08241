// Opening packs, finding and extracting their files, and the digests of downloaded ones.
#include "FileSystem.h"

#include "BareDevice.h"
#include "Md5.h"
#include "PackBuilder.h"

namespace vaskor {
namespace {

using support::buildPack;
using support::littleEndian;
using Packs = BareDevice;

TEST_F(Packs, AreReadAlikeFromTheDeviceAndFromTheAssets) {
    std::string large;
    while (large.size() < 3000) large += std::to_string(large.size()) + '\0';
    const std::string bytes =
        buildPack({{"a\\b.png", "picture"}, {"empty", ""}, {"large", large}, {"公告框.png", "框"}}, "filler");
    put(packaged, "res.rzp", bytes);

    for (const std::string& name : {std::string("res.rzp"), put(writable, "other.rzp", bytes)}) {
        const auto pack = gl_load_res(name);
        ASSERT_TRUE(pack) << name;
        EXPECT_EQ(GL_GetFile(*pack, "公告框.PNG"), "框");
        EXPECT_EQ(GL_GetFile(*pack, "A/B.PNG"), "picture");
        EXPECT_EQ(GL_GetFile(*pack, "empty"), "");
        EXPECT_FALSE(GL_GetFile(*pack, "b.png"));
        EXPECT_FALSE(GL_GetFile(*pack, std::string(5000, 'z')));

        const std::string copy = writable.path() / "copy";
        EXPECT_EQ(GL_CopyFile(*pack, "large", copy), 0);
        EXPECT_EQ(GL_CopyFile(*pack, "absent", copy), -1);
        EXPECT_EQ(engine::readFile(copy), large);
        EXPECT_EQ(GL_CopyFile(*pack, "empty", copy), 0);
        EXPECT_EQ(engine::readFile(copy), "");
        EXPECT_EQ(GL_CopyFile(*pack, "empty", writable.path() / "no folder/copy"), -1);
    }
    EXPECT_FALSE(gl_load_res("other.rzp")) << "a bare name is an asset only";
    EXPECT_FALSE(gl_load_res("./res.rzp")) << "a path is never an asset";
    EXPECT_TRUE(gl_load_res(put(writable, "none.rzp", buildPack({}))));
}

TEST_F(Packs, TheIndexIsSearchedByHalvingItsRange) {
    // Only a damaged index tells one binary search from another: the halving meets the middle "b" first.
    const auto pack = gl_load_res(put(
        writable, "res.rzp", support::buildPackInOrder({{"b", "1"}, {"b", "2"}, {"b", "3"}, {"c", "4"}})));
    ASSERT_TRUE(pack);
    EXPECT_EQ(GL_GetFile(*pack, "B"), "2");
    EXPECT_EQ(GL_GetFile(*pack, "c"), "4");
    EXPECT_FALSE(GL_GetFile(*pack, "a"));
}

TEST_F(Packs, AnAssetFileIsReadInOneCallUnlessTheReaderGivesLess) {
    const std::string bytes = buildPack({{"large", std::string(100'000, 'x')}});
    std::size_t position = 0;
    std::size_t mostPerCall = bytes.size();
    std::vector<int> counts;
    java->defineStatic({kAssetReaderClass, "fopen", "(Ljava/lang/String;)I"}, [](const auto&) { return 1; });
    java->defineStatic({kAssetReaderClass, "ftell", "(I)I"},
                       [&](const auto&) { return static_cast<int>(position); });
    java->defineStatic({kAssetReaderClass, "fseek", "(III)V"}, [&](const engine::java::Arguments& in) {
        position = (in[2].integer() == 0 ? 0 : position) + in[1].integer();
        return engine::java::Value();
    });
    java->defineStatic({kAssetReaderClass, "fread", "(II)[B"}, [&](const engine::java::Arguments& in) {
        counts.push_back(in[1].integer());
        const std::string piece = bytes.substr(std::min(position, bytes.size()),
                                               std::min<std::size_t>(in[1].integer(), mostPerCall));
        position += piece.size();
        return engine::java::Bytes{piece};
    });
    const auto pack = gl_load_res("res.rzp");
    ASSERT_TRUE(pack);

    counts.clear();
    EXPECT_EQ(GL_GetFile(*pack, "large")->size(), 100'000);
    EXPECT_THAT(counts, testing::ElementsAre(100'000));

    mostPerCall = 30'000;
    counts.clear();
    EXPECT_EQ(GL_GetFile(*pack, "large"), std::string(100'000, 'x'));
    EXPECT_THAT(counts, testing::ElementsAre(100'000, 70'000, 40'000, 10'000));
}

TEST_F(Packs, DamagedOnesAreRefused) {
    const std::string good = buildPack({{"name", "data"}});
    const auto patched = [&](std::size_t offset, std::size_t number) {
        return std::string(good).replace(offset, 4, littleEndian(number));
    };
    const std::map<std::string, std::string> damaged = {
        {"magic", "VQD1" + good.substr(4)},
        {"variable block beyond the end", patched(20, 0xffffffff)},
        {"stored block beyond the end", patched(246, 0x7ffffff0)},
        {"check block size", patched(250, 31)},
        {"index beyond the end", patched(286, 0xfffffff0)},
        {"more entries than the index holds", patched(290, 0xffffffff)},
        {"fewer entries than the index holds", patched(290, 0)},
        {"file beyond the end", patched(294, 5)},
        {"offset that wraps around", patched(298, 0xfffffffe)},
        {"name beyond the index", patched(302, 5)},
        {"name too long", buildPack({{std::string(128, 'n'), ""}})},
        {"cut in the data", good.substr(0, good.size() - 1)},
        {"cut in the header", good.substr(0, 22)},
        {"empty", ""},
    };
    for (const auto& [fault, bytes] : damaged) {
        EXPECT_FALSE(gl_load_res(put(packaged, "res.rzp", bytes))) << fault;
        EXPECT_FALSE(gl_load_res("res.rzp")) << fault;
    }
}

TEST_F(Packs, AShortReadFailsAndLeavesNoPartialCopy) {
    const std::string path = put(packaged, "res.rzp", buildPack({{"large", std::string(50'000, 'x')}}));
    const auto pack = gl_load_res(path);
    const std::string copy = put(writable, "copy", "old");
    std::filesystem::resize_file(path, 20'000);

    EXPECT_FALSE(GL_GetFile(*pack, "large"));
    EXPECT_EQ(GL_CopyFile(*pack, "large", copy), -1);
    EXPECT_EQ(engine::readFile(copy), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 1);
}

TEST_F(Packs, TheAssetReaderMayGiveTooMuchOrLackAMethod) {
    put(packaged, "res.rzp", buildPack({{"name", "data"}}));
    java->defineStatic({kAssetReaderClass, "fread", "(II)[B"},
                       [](const auto&) { return engine::java::Bytes{"far too many bytes"}; });
    std::string buffer(3, ' ');
    EXPECT_EQ(qm_fopen("res.rzp")->read(buffer), 3);
    EXPECT_EQ(buffer, "far");

    // Each method is taken away from a reader that has all the others, so that a case fails by its own lack.
    // Closing does nothing that a read needs, so only its lack still leaves the pack readable.
    const std::map<std::string, bool> readable = {
        {"fclose", true}, {"fread", false}, {"fseek", false}, {"ftell", false}, {"fopen", false}};
    for (const auto& [method, stillReadable] : readable) {
        restoreAssetReader();
        ASSERT_TRUE(gl_load_res("res.rzp")) << "with every method, before " << method;
        java->remove(kAssetReaderClass, method);
        const auto pack = gl_load_res("res.rzp");
        EXPECT_EQ(pack && GL_GetFile(*pack, "name") == "data", stillReadable) << method;
        if (method == "fopen") EXPECT_EQ(logged.lines.back(), "file not found.");
    }
}

TEST_F(Packs, OnlyAPlainNameReachesTheAssetReader) {
    std::vector<std::string> opened;
    java->defineStatic({kAssetReaderClass, "fopen", "(Ljava/lang/String;)I"},
                       [&](const engine::java::Arguments& in) {
                           opened.push_back(in[0].text());
                           return 0;
                       });
    for (const std::string& name : {std::string(".."), std::string("a\\b.rzp"), std::string("a\0b", 3),
                                    std::string(), std::string("res.rzp")}) {
        EXPECT_FALSE(qm_fopen(name));
    }
    EXPECT_THAT(opened, testing::ElementsAre("res.rzp"));
}

TEST_F(Packs, DigestsComeInTwoLengths) {
    put(writable, "empty", "");
    put(writable, "million", std::string(1'000'000, 'a'));

    EXPECT_EQ(MD5_file("empty", 32), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5_file("empty", 16), "8f00b204e9800998");
    EXPECT_EQ(MD5_file("million", 32), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_FALSE(MD5_file("absent", 32));

    logged.lines.clear();
    EXPECT_FALSE(MD5_file("empty", 20));
    EXPECT_THAT(logged.lines, testing::ElementsAre(writable.path().string() + "/empty"));
}

TEST_F(Packs, ADigestIsTakenOnlyInsideTheWritableDirectory) {
    put(packaged, "res.rzp", "outside");
    const std::string upward = "../" + packaged.path().filename().string() + "/res.rzp";
    ASSERT_TRUE(engine::readFile(writable.path() / upward));
    EXPECT_FALSE(MD5_file(upward, 32));
}

}  // namespace
}  // namespace vaskor
