// Property lists, Base64 and gzip: what they read, and what they make of damaged input.
#include "LogCapture.h"
#include "engine/Codec.h"
#include "engine/PropertyList.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PropertyLists, ReadNestedValuesLeniently) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>frames</key><dict><!-- a comment --><key>卡片&amp;.png</key><dict>
            <key>frame</key><string>{{2, 4},{92,-1.5}}</string><key>rotated</key><true/></dict></dict>
        <key>speed</key><string> 2.5 </string><key>huge</key><real>1e30</real><key>nan</key><real>nan</real>
        <key>bad</key><string>{1,x}</string><key>list</key><array><integer>7</integer><false/></array>
        </dict></plist>)")
                          .value();

    // The entity in the key is decoded and the comment skipped. numbers() ignores how the braces
    // nest, so {{2, 4},{92,-1.5}} comes out as four numbers in a row.
    EXPECT_THAT(list["frames"]["卡片&.png"]["frame"].numbers(), ElementsAre(2, 4, 92, -1.5));
    EXPECT_TRUE(list["frames"]["卡片&.png"]["rotated"].flag());
    EXPECT_EQ(list["speed"].number(), 2.5);
    // 1e30 is far beyond int, so integer() clamps it; a plain conversion would be undefined.
    EXPECT_EQ(list["huge"].integer(), std::numeric_limits<int>::max());
    EXPECT_EQ(list["nan"].number(3), 3);
    // One bad element voids the whole list: {1,x} does not give a lone 1.
    EXPECT_THAT(list["bad"].numbers(), IsEmpty());
    EXPECT_EQ(list["list"].entries().at(0).value.integer(), 7);
    // Indexing a value that has no such key gives an empty value that can be indexed again, so the
    // chain ends in the fallback 9.
    EXPECT_EQ(list["speed"]["absent"]["deeper"].integer(9), 9);
}

TEST(PropertyLists, ABrokenOneGivesNothingAndALogLine) {
    // Well formed, but 100,000 levels deep: unbounded recursion would exhaust the stack, so the
    // parser has to refuse it like the broken ones.
    std::string deep = "<plist>";
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";

    for (const std::string& xml : std::vector<std::string>{
             "", "\x89PNG", "<plist/>", "<plist><dict><key>a</key>",
             "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/><true/></dict></plist>",
             "<html><dict/></html>", deep + "</plist>"}) {
        const support::LogCapture log;
        EXPECT_FALSE(PropertyList::parse(xml)) << xml.substr(0, 50);
        EXPECT_EQ(log.lines.size(), 1);
    }
}

TEST(Base64, FollowsTheStandardAndStopsAtTheFirstForeignCharacter) {
    // The last pair states its length because a plain literal would end at the leading zero byte.
    // 00 ff fe splits into the six-bit values 0, 15, 63 and 62, hence A, P, / and +.
    const std::pair<std::string, std::string> pairs[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"英雄", "6Iux6ZuE"},
                                                         {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_EQ(base64Decode("Zg==Zm9v"), "f");
    // The fifth character carries six bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64Decode("Zm9vY"), "foo");
    EXPECT_EQ(base64Decode("Zm9v\n\tYmFy"), "foo");
    EXPECT_EQ(base64DecodeWrapped("\n Zm9v\n\tYmFy"), "foobar");
}

TEST(Gunzip, RefusesDamagedAndOversizedData) {
    const std::string packed = base64Decode(
        "H4sIAAAAAAACA+"
        "3BMQEAAADCoKzrX8LLFkABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA397jd80CcAAA=");
    EXPECT_EQ(gunzip(packed, 40'000), std::string(40'000, 'a'));
    // The limit is inclusive, and a result one byte too long is refused outright, not cut to fit.
    EXPECT_FALSE(gunzip(packed, 39'999));
    // The lost byte belongs to the gzip trailer, so the data must fail even though the compressed
    // part before it is whole.
    EXPECT_FALSE(gunzip(packed.substr(0, packed.size() - 1), 40'000));
    EXPECT_FALSE(gunzip("not gzip", 40'000));
    EXPECT_FALSE(gunzip("", 40'000));
}

}  // namespace
}  // namespace engine
