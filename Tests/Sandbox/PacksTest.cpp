/*
 * Tests the generator that turns text lists of art into asset files, from parsing to finished
 * output. The first tests call the parser, the pack writer and the sheet packer directly with
 * values in memory. The Generator fixture runs the whole chain in a temporary folder: list writes
 * a list, generate updates the output, and asset finds a result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Packs/AssetFolder.h"
#include "Packs/Sheet.h"
#include "Packs/Text.h"

namespace sandbox::packs {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Answers for whatever table is asked. The third row repeats a sign without a name, to show that
// duplicates become one entry and the first row supplies the name.
std::vector<Row> twoHeroes(const std::string&) {
    return {{{"sign", "ann"}, {"name", "安 妮"}}, {{"sign", "bo"}, {"name", "博"}}, {{"sign", "ann"}}};
}

TEST(ArtList, ExpandsFamiliesAndFillsInTheirChoices) {
    const auto entries = ArtList::parse("main",
                                        "# buttons\n"
                                        "b{1,2}-{红,绿}.png 180x58 button $2{red,jade} {,pressed} sheet\n"
                                        "    + text \"$1\" 20x10 @5,6\n"
                                        "f_{008..010}.png 8x8 burst sheet=C008\n"
                                        "{heroes:sign}.png auto title $(name)\n",
                                        twoHeroes)
                             .entries;
    // 2 x 2 buttons, 3 frames and 2 distinct heroes make 9. The last group of a name varies
    // fastest, so entry 3 is the second choice of both groups.
    ASSERT_EQ(entries.size(), 9U);

    const Entry& button = entries[3];
    EXPECT_EQ(button.name, "b2-绿.png");
    EXPECT_EQ(button.place, "main.art:2");
    EXPECT_EQ(button.sheet, "res.main");
    // The prefix $2 ties this choice to the second group, whereas the bare {,pressed} follows the
    // first. Entry 1, b1-绿, is therefore jade but not pressed.
    EXPECT_EQ(button.layers[0].word("color"), "jade");
    EXPECT_TRUE(button.layers[0].has("pressed"));
    EXPECT_FALSE(entries[1].layers[0].has("pressed"));
    // The indented line starting with + adds a layer to the entry above it instead of starting a
    // new one.
    EXPECT_EQ(button.layers.at(1).caption, "2");
    EXPECT_EQ(button.layers[1].at->y, 6);

    EXPECT_EQ(entries[5].name, "f_009.png");
    EXPECT_EQ(entries[5].sheet, "C008");
    // Frames count from 0, so f_009 is frame 1 of 3, and the numbers keep their leading zeros.
    EXPECT_EQ(std::pair(entries[5].frame, entries[5].frameCount), std::pair(1, 3));
    EXPECT_EQ(entries[7].layers[0].caption, "安 妮");
}

TEST(PackWriter, SortsLowerCaseNamesAsUnsignedBytes) {
    using namespace std::string_literals;
    // The first byte of 金 in UTF-8 is above 127. Compared as a signed char it would sort before
    // "a" instead of last.
    const std::string pack = writePack({{"B/C.PNG", "22"}, {"a", "1"}, {"金", "333"}});
    const std::string index =
        "\1\0\0\0\0\0\0\0\1\0\0\0a"s + "\2\0\0\0\1\0\0\0\7\0\0\0b\\c.png"s + "\3\0\0\0\3\0\0\0\3\0\0\0金"s;
    EXPECT_EQ(pack.substr(0, 4), "VQD\0"s);
    EXPECT_EQ(pack[250], 32);
    // The index is preceded by its length and the number of files: 13 + 19 + 15 = 47 bytes, or
    // 0x2f, and 3.
    EXPECT_EQ(pack.substr(286, 8 + index.size()), "\x2f\0\0\0\3\0\0\0"s + index);
    EXPECT_EQ(pack.substr(371 + index.size()), "122333");

    // The two names become equal in lower case, and two files cannot share one name.
    EXPECT_THROW(writePack({{"a.png", ""}, {"A.png", ""}}), std::runtime_error);
    EXPECT_THROW(writePack({{std::string(128, 'a'), ""}}), std::runtime_error);
}

TEST(Sheet, KeepsFramesApartAndInsideThePicture) {
    std::vector<Frame> frames;
    frames.reserve(40);
    // Gives 40 different widths up to 90 and 40 different heights up to 70, the same in each run.
    // Frame 1, for example, is 38 x 54.
    for (int i = 0; i < 40; ++i)
        frames.push_back({std::to_string(i), Canvas(1 + i * 37 % 90, 1 + i * 53 % 70)});
    const Sheet sheet = Sheet::pack(frames);
    for (const Sheet::Slot& a : sheet.slots) {
        EXPECT_LE(a.x + a.w, sheet.picture.width());
        EXPECT_LE(a.y + a.h, sheet.picture.height());
        for (const Sheet::Slot& b : sheet.slots) {
            // The strict comparisons demand at least one free pixel between neighbours. A slot is
            // not apart from itself, which is why the result is compared with the identity of the
            // two references.
            const bool apart = a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
            EXPECT_EQ(apart, &a != &b) << a.name << " and " << b.name;
        }
    }
}

class Generator : public testing::Test {
protected:
    Generator() {
        fs::create_directories(root_ / "Lists");
        // The lists are the test's own, but the shapes are the real ones. On cleanup remove_all
        // deletes the link without following it, so the source folder survives.
        fs::create_directory_symlink(VASKOR_SOURCE_DIR "/Sandbox/Packs/Shapes", root_ / "Shapes");
    }
    ~Generator() override { fs::remove_all(root_); }

    void list(const std::string& pack, const std::string& text) {
        updateFile(root_ / "Lists" / (pack + ".art"), text);
    }
    // Returns how many updates were made. A different build name forces everything to be made
    // again.
    int generate(const std::string& build = "first") {
        return updateAssets(Workshop(root_), root_ / "out", build);
    }
    fs::path asset(const std::string& name) const { return root_ / "out" / name; }

private:
    const fs::path root_ = fs::temp_directory_path() / fmt::format("vaskor-packs-test-{}", getpid());
};

TEST_F(Generator, NamesTheListAndLineOfEveryMistake) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"a.png 9x9 buton", "unknown style 'buton'"},
        {"a.png 9x9 button presed", "no option 'presed'"},
        {"a.png 9x9 button rim=mauve", "unknown colour 'mauve'"},
        {"a.png 9x9 icon icon=nothing", "unknown shape 'nothing'"},
        {"a.png auto button", "needs a size"},
        {"a.png button", "two numbers"},
        {"a.png 9x9 button +", "a style is missing"},
        {"a.png 9x9 button \"open", "not closed"},
        {"a{1,2}.png 9x9 button {red,jade,blue}", "must have 2 items"},
        {"a.png 9x9 button $1", "no group 1"},
        {"{nothing:sign}.png 9x9 button", "no table 'nothing'"},
        {"a.wav - bell \"H4\"", "not a note"},
        {"a.gif 9x9 button", "must end in"},
        {"Taken.png 9x9 button", "listed already at base.art:1"},
    };
    // Gives the last mistake something to collide with: Taken.png differs from this name only in
    // case.
    list("base", "taken.png 9x9 fill");
    for (const auto& [line, complaint] : mistakes) {
        list("main", fmt::format("# comment\n\n{}\n", line));
        EXPECT_THAT([&] { generate(); }, testing::ThrowsMessage<std::runtime_error>(
                                             AllOf(HasSubstr("main.art:3: "), HasSubstr(complaint))));
    }
}

TEST_F(Generator, MakesOnlyWhatChangedAndAlwaysTheSameBytes) {
    list("main", "a.jpg 64x64 landscape\nb{1..9}.png 40x40 portrait 赵云 icon=zhaoyun sheet");
    list("loose", "a.wav - whoosh \"A5\"\nf.fnt auto numeral font=12");
    EXPECT_EQ(generate(), 2);
    const std::string pack = readFile(asset("res.main.rzp")), sound = readFile(asset("a.wav"));
    EXPECT_EQ(generate(), 0);
    // A new build remakes both lists, and the bytes must still come out identical.
    EXPECT_EQ(generate("second"), 2);
    EXPECT_EQ(readFile(asset("res.main.rzp")), pack);
    EXPECT_EQ(readFile(asset("a.wav")), sound);

    fs::remove(asset("f.png"));
    EXPECT_EQ(generate("second"), 1);
    EXPECT_TRUE(fs::exists(asset("f.png")));

    list("loose", "a.wav - whoosh \"A6\"");
    EXPECT_EQ(generate("second"), 1);
    EXPECT_NE(readFile(asset("a.wav")), sound);
    // The list no longer names the font, so its old output has to go.
    EXPECT_FALSE(fs::exists(asset("f.fnt")));
}

TEST_F(Generator, ASheetAndParticlesOfOneNameShareTheirFile) {
    list("effect", "C011.plist - rise jade\nc{0..1}.png 8x8 aura sheet=C011");
    generate();
    const std::string pack = readFile(asset("res.effect.rzp"));
    const std::size_t start = pack.find("<key>maxParticles</key>");
    ASSERT_NE(start, std::string::npos);
    // Looks no further than the end of the property list that holds the particles, so a frame
    // listed in another one would not satisfy the test.
    EXPECT_THAT(pack.substr(start, pack.find("</plist>", start) - start), HasSubstr("<key>c1.png</key>"));
}

}  // namespace
}  // namespace sandbox::packs
