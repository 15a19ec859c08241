#include "GLBMFont.h"
#include "GLPngFont.h"
#include "ToolkitTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class TextWidgets : public ToolkitTest {
protected:
    /// What the counter shows after each of the six ticks of a count.
    template <class Counter>
    Texts ticksOf(const Counter& counter) {
        Texts shown;
        while (shown.size() < 6) {
            step(3);
            shown.push_back(counter.text());
        }
        return shown;
    }

    static const Label& labelOf(const Ref<Node>& child) { return dynamic_cast<const Label&>(*child); }
};

TEST_F(TextWidgets, AnOutlineFollowsItsTextAndKeepsItsOwnColour) {
    const auto text =
        scene().add(outlinedLabel("X1", 30, kRed, kGreen), {.at = Point{10, 10}, .anchor = kLowerLeft});
    text->setOffset(3);
    text->setString("X12");
    text->setColor(kYellow);

    std::vector<Point> places;
    for (const auto& child : text->children()) {
        places.push_back(child->toScreen({}));
        EXPECT_EQ(labelOf(child).text(), "X12");
        EXPECT_EQ(child->color(), child == text->children().back() ? kYellow : kGreen);
    }
    EXPECT_THAT(places, ElementsAre(IsAt(7, 10), IsAt(13, 10), IsAt(10, 13), IsAt(10, 7), IsAt(10, 10)));
    EXPECT_EQ(text->size(), label("X12", 30)->size());

    // Opacity is not inherited, so a fade of the label must reach each of its texts.
    text->setOpacity(100);
    for (const auto& child : text->children()) EXPECT_EQ(child->opacity(), 100);

    // It grows about its own text, as a plain label does.
    const auto centred = scene().add(outlinedLabel("X1", 30), {300, 400});
    centred->setScale(2);
    EXPECT_THAT(centred->children().back()->screenBounds().centre(), IsAt(300, 400));
}

TEST_F(TextWidgets, AShadowMatchesItsTextUntilTheLabelLeavesTheScene) {
    const auto text = scene().add(shadowLabel("甲", 30, kRed, kLowerRight), {100, 50});
    text->SetText("乙丙");
    text->setOpacity(100);
    ASSERT_EQ(text->children().size(), 2u);
    for (const auto& child : text->children()) {
        EXPECT_EQ(labelOf(child).text(), "乙丙");
        EXPECT_EQ(child->opacity(), 100);
    }
    EXPECT_EQ(text->children()[0]->screenBounds().right(), 100);
    EXPECT_EQ(text->children()[1]->screenBounds().right(), 98);
    EXPECT_EQ(text->children()[1]->screenBounds().bottom(), 52);

    text->removeFromParent();
    step();
    scene().add(text);
    text->SetText("丁");
    text->setAnchorPoint(kCentred);
    text->setOpacity(0);
    EXPECT_EQ(text->getText(), "");
    EXPECT_TRUE(text->children().empty());

    EXPECT_EQ(GLLabelShadow::create(kRed, kWhite, "甲", 30)->size(), Size{});
}

TEST_F(TextWidgets, ANumberCountsAQuarterOfTheWayPerTick) {
    const std::tuple<int, int, Texts> cases[] = {
        {100, 200, {"100", "125", "150", "175", "200", "200"}},
        {10, 13, {"10", "10", "11", "12", "13", "13"}},
        {200, 100, {"200", "175", "150", "125", "100", "100"}},
    };
    for (const auto& [from, to, expected] : cases) {
        const auto number = scene().add(GLBMFont::create(from, "whilefont.fnt"));
        number->setString(to);
        EXPECT_EQ(ticksOf(*number), expected);

        const auto digits = scene().add(GLPngFont::createSprite(from, "pngfont"));
        digits->RecoString(to);
        EXPECT_EQ(ticksOf(*digits), expected);
    }
}

TEST_F(TextWidgets, ACounterEndsOnTheLatestValueAndMaximum) {
    const auto number = scene().add(GLBMFont::create(30, "whilefont.fnt", 100));
    number->setString(30, 120);
    EXPECT_EQ(number->text(), "30/120");

    const auto digits = scene().add(GLPngFont::createSprite(30, "pngfont"));
    number->setString(90);
    digits->RecoString(90);
    step(3);
    number->setString(30);
    step(6);
    digits->RecoString(30);
    wait(1);
    EXPECT_EQ(number->text(), "30/120");
    EXPECT_EQ(digits->text(), "30");

    // A text shown while a count runs is not counted over.
    digits->RecoString(90);
    step(3);
    digits->setString("7");
    wait(1);
    EXPECT_EQ(digits->text(), "7");
}

TEST_F(TextWidgets, PictureDigitsStandSideBySideAndAMissingOneIsLeftOut) {
    allowMissing("pngfont~.png");
    const auto digits = scene().add(GLPngFont::createSprite("3~05", "pngfont"));

    float right = 0;
    Texts names;
    for (const auto& glyph : digits->children().front()->children()) {
        EXPECT_EQ(glyph->screenBounds().left(), right);
        right = glyph->screenBounds().right();
        names.emplace_back(glyph->shownPicture());
    }
    EXPECT_THAT(names, ElementsAre("pngfont3.png", "pngfont0.png", "pngfont5.png"));
    EXPECT_EQ(digits->width(), right);
}

}  // namespace
}  // namespace vaskor
