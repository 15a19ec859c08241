/*
 * Checks text on its way from bytes to pixels: decoding UTF-8, breaking lines, measuring labels
 * and drawing them. Line breaking and decoding are tested as plain functions, while the labels are
 * drawn into a scene whose ink is then measured. The bitmap fonts are written to a folder of their
 * own, which serves as the asset root during a test. Sizes are checked before anything is drawn,
 * because a label has to know them at once.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "../../Engine/src/LineBreaking.h"
#include "../../Engine/src/Utf8.h"
#include "DrawingFixture.h"
#include "engine/Assets.h"
#include "engine/Files.h"

namespace engine {
namespace {

using Labels = DrawingFixture;

TEST(LineBreaking, KeepsWordsNumbersPunctuationAndSpaces) {
    // Lines are 8 wide, with ASCII counting 1 and the rest 2. A closing mark may not start a line,
    // so 四 moves down with its comma; an opening bracket may not end one, though 一二三（ would fit. A
    // number moves as a whole, while a word longer than the line is cut at 8.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"一二三四五", {"一二三四", "五"}},
        {"一二三四，五", {"一二三", "四，五"}},
        {"一二三（四）", {"一二三", "（四）"}},
        {"获得金12345个", {"获得金", "12345个"}},
        {"hello wide world", {"hello", "wide", "world"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"  a   b\n\nc", {"  a   b", "", "c"}},
    };
    for (const auto& [text, expected] : cases) {
        const std::u32string codes = decodeUtf8(text);
        std::vector<std::string> lines;
        for (const auto line : breakLines(codes, 8, [](char32_t code) { return code < 0x80 ? 1.f : 2.f; })) {
            lines.push_back(encodeUtf8(line));
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(Utf8, MalformedSequencesBecomeReplacementSigns) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé中😀")), "aé中😀");
    // In order: a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a
    // code above U+10FFFF and a byte that UTF-8 never uses. Each bad sequence yields a single
    // sign, and the z after it must survive.
    for (const char* bad :
         {"\x80z", "\xE4\xB8z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        EXPECT_EQ(decodeUtf8(bad), U"\uFFFDz");
    }
}

TEST_F(Labels, KnowTheirSizeAtOnce) {
    Label label("英雄卡牌", 20);
    EXPECT_EQ(label.size(), Size(80, 24));
    // Three characters of 20 fit into 70 and the fourth wraps, giving two lines of 24. A height of
    // 0 leaves the height to the text.
    label.setBox({.size = {70, 0}});
    EXPECT_EQ(label.size(), Size(70, 48));
    label.setBox({});
    label.setText("");
    EXPECT_EQ(label.size(), Size());
    EXPECT_GT(Label("a   b", 20).width(), Label("a b", 20).width());
}

TEST_F(Labels, AlignInTheirBoxBothWays) {
    // The box spans 100 to 300 across and 100 to 200 up, and the text takes 40 by 24. At the top
    // left its centre is therefore (100 + 20, 200 - 12) = (120, 188).
    const std::tuple<Align, VerticalAlign, Point> cases[] = {
        {Align::Left, VerticalAlign::Top, {120, 188}},
        {Align::Centre, VerticalAlign::Centre, {200, 150}},
        {Align::Right, VerticalAlign::Bottom, {280, 112}},
    };
    const auto label = scene->add(make<Label>("国国", 20), Point{200, 150});
    for (const auto& [align, vertical, centre] : cases) {
        label->setBox({{200, 100}, align, vertical});
        shoot();
        EXPECT_LE((inkBounds().centre() - centre).length(), 2);
        // The ink is a little narrower than the 40 that the two characters advance.
        EXPECT_NEAR(inkBounds().size.width, 38, 3);
    }
}

TEST_F(Labels, DrawASignForInvalidText) {
    scene->add(make<Label>("\xFF", 30), kScreenCentre);
    shoot();
    EXPECT_FALSE(inkBounds().size.empty());
}

// Serves fonts from a fresh folder. The picture is 20 by 10, red in its left half and green in its
// right.
class BitmapLabels : public DrawingFixture {
protected:
    BitmapLabels() {
        EXPECT_FALSE(folder_.empty());
        assets::setRoot(folder_);
        put("digits.png", imageFile(20, 10, [](int x, int) { return x < 10 ? kRedPixel : kGreenPixel; }));
    }

    ~BitmapLabels() override {
        // The asset root and the list of missing files outlive the fixture, so both are reset for
        // the tests that follow.
        assets::setRoot("");
        assets::clearMissing();
        std::filesystem::remove_all(folder_);
    }

    void put(const std::string& name, const std::string& bytes) { writeFile(folder_ + "/" + name, bytes); }

    const std::string header = "common lineHeight=16 base=12\r\npage id=0 file=\"digits.png\"\r\n";

private:
    std::string folder_ = makeUniqueFolder(testing::TempDir() + "fonts-");
};

TEST_F(BitmapLabels, PlaceTheirPicturesAndSkipUnknownCharacters) {
    put("digits.fnt", header +
                          "char id=49 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=14 page=0\r\n"
                          "char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=4 xadvance=12 page=0\r\n"
                          "kerning first=49 second=50 amount=-2");
    // The unknown "?" takes no room: 14 for the 1, less 2 of kerning, plus 12 for the 2 make 24.
    const auto label = scene->add(make<BitmapLabel>("?12", "digits.fnt"), {.anchor = kLowerLeft});
    EXPECT_EQ(label->size(), Size(24, 16));
    // The label must still draw its picture after the texture cache has been emptied.
    textures().clear();
    shoot();
    // Offsets count down from the top of the 16-high line. The 1 covers x 1 to 11 and y 4 to 14;
    // the 2 starts at 14 - 2 = 12 and covers y 2 to 12. Together they are 21 wide and 12 high.
    EXPECT_EQ(inkBounds(), Rect(1, 2, 21, 12));
    EXPECT_EQ(colorAt({1, 13}), kRedPixel);
    EXPECT_EQ(colorAt({12, 2}), kGreenPixel);
}

TEST_F(BitmapLabels, AreEmptyWhenTheFontIsBrokenOrMissing) {
    put("noise.fnt", "\xFF\xFE char id=");
    // 15 + 10 reaches past the picture's width of 20; the next font names a page that it never
    // declares.
    put("outside.fnt", header + "char id=49 x=15 y=0 width=10 height=10 xadvance=10");
    put("pageless.fnt", header + "char id=49 x=0 y=0 width=10 height=10 xadvance=10 page=7");
    for (const char* font : {"noise.fnt", "outside.fnt", "pageless.fnt", "absent.fnt"}) {
        EXPECT_EQ(scene->add(make<BitmapLabel>("1", font), kScreenCentre)->size(), Size());
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(font)));
    }
    // A font that exists but cannot be used is logged, yet does not count as missing.
    EXPECT_THAT(assets::missing(), testing::ElementsAre("absent.fnt"));
    shoot();
    EXPECT_EQ(inkBounds(), Rect());
}

}  // namespace
}  // namespace engine
