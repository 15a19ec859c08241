/*
 * Draws small generated pictures and compares screenshots with boxes and colours worked out by
 * hand. A typical test puts nodes on the fixture's scene, calls shoot, then asks inkBounds for the
 * box around all that is not black and colorAt or quartersAround for the colours inside it. Points
 * count y upwards, while the generated pictures count it downwards. Sheets and textures go into
 * caches shared by the whole process, which the fixture clears after each test. The tests of
 * broken input also read the log lines that the fixture collects.
 */
#include <gmock/gmock.h>

#include <array>

#include "DrawingFixture.h"
#include "engine/ScrollView.h"

namespace engine {
namespace {

using Quarters = std::array<std::uint32_t, 4>;
constexpr Quarters kUpright{kRedPixel, kGreenPixel, kBluePixel, kWhitePixel};

class Drawing : public DrawingFixture {
protected:
    /// Upper left, upper right, lower left, lower right.
    Quarters quartersAround(Point centre, float reach = 6) const {
        // A reach of 6 stays inside a 40 x 20 picture, upright or turned, since its shorter half
        // is 10.
        return {colorAt(centre + Point{-reach, reach}), colorAt(centre + Point{reach, reach}),
                colorAt(centre + Point{-reach, -reach}), colorAt(centre + Point{reach, -reach})};
    }

    /// "turned.png" is a quartered 40 x 20 picture, trimmed from 60 x 40 and stored turned at (4, 2).
    static void loadSheet() {
        // The picture is stored turned clockwise: its upper left pixel (0, 0) lies at (23, 2) and
        // its lower left one (0, 19) at (4, 2). The magenta around it would show up in a shot if
        // the cut were off by a pixel.
        const auto texture = Texture::decode(imageFile(32, 48, [](int x, int y) {
            const bool inside = x >= 4 && x < 24 && y >= 2 && y < 42;
            return inside ? quarterAt(y - 2, 23 - x, 40, 20) : 0xFF00FF;
        }));
        textures().add("sheet.png", texture);
        // The two bad entries must not spoil the good one. "outside.png" is not marked as turned,
        // so it would reach to x = 44 in a texture 32 wide, and "shapeless.png" has a string where
        // a dictionary belongs.
        ASSERT_TRUE(frames().addSheet("sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>turned.png</key><dict>
                <key>frame</key><string>{{4,2},{40,20}}</string><key>rotated</key><true/>
                <key>offset</key><string>{5,-3}</string><key>sourceSize</key><string>{60,40}</string></dict>
            <key>outside.png</key><dict><key>frame</key><string>{{4,2},{40,20}}</string></dict>
            <key>shapeless.png</key><string>?</string></dict></dict></plist>)",
                                      texture));
    }
};

// The plain sprite is centred on (300, 500), which gives the box from (280, 490). Turning the
// parent clockwise swings the child's offset from (100, 0) to (0, -100), so its centre comes to
// (200, 400). In the last case the flip applies before the turn; the other order would put white
// in the upper left.
TEST_F(Drawing, SpritesFollowTheirOwnAndTheirParentsTransforms) {
    struct Case {
        const char* name;
        std::function<void(Node&, Sprite&)> arrange;
        Rect bounds;
        Quarters quarters;
    };
    const Case cases[] = {
        {"plain", [](Node&, Sprite&) {}, {280, 490, 40, 20}, kUpright},
        {"anchored", [](Node&, Sprite& s) { s.setAnchor(kLowerLeft); }, {300, 500, 40, 20}, kUpright},
        {"parent scaled", [](Node& p, Sprite&) { p.setScale(2); }, {360, 480, 80, 40}, kUpright},
        {"parent turned clockwise",
         [](Node& p, Sprite&) { p.setRotation(90); },
         {190, 380, 20, 40},
         {kBluePixel, kRedPixel, kWhitePixel, kGreenPixel}},
        {"half a turn",
         [](Node&, Sprite& s) { s.setRotation(180); },
         {280, 490, 40, 20},
         {kWhitePixel, kBluePixel, kGreenPixel, kRedPixel}},
        {"flipped",
         [](Node&, Sprite& s) { s.setFlipX(true); },
         {280, 490, 40, 20},
         {kGreenPixel, kRedPixel, kWhitePixel, kBluePixel}},
        {"flipped and turned",
         [](Node&, Sprite& s) { s.setFlipY(true), s.setRotation(90); },
         {290, 480, 20, 40},
         {kRedPixel, kBluePixel, kGreenPixel, kWhitePixel}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        scene->removeAllChildren();
        const auto parent = scene->add(make<Node>(), Point{200, 500});
        test.arrange(*parent, *parent->add(make<Sprite>(quarteredFrame(40, 20)), Point{100, 0}));
        shoot();
        EXPECT_EQ(inkBounds(), test.bounds);
        EXPECT_EQ(quartersAround(test.bounds.centre()), test.quarters);
    }
}

// The points lie 320 above and below the centre and 280 to either side. Turned back by 45 degrees,
// (0, 320) becomes about (-226, 226), which is in the red upper left quarter; the others follow in
// the same way.
TEST_F(Drawing, AFullScreenSpriteTurnsOnTheSoftwareRenderer) {
    const auto sprite =
        scene->add(make<Sprite>(quarteredFrame(640, 960)), {.at = kScreenCentre, .scale = 1.5});
    sprite->setRotation(45);
    shoot();
    EXPECT_EQ(colorAt({320, 800}), kRedPixel);
    EXPECT_EQ(colorAt({600, 480}), kGreenPixel);
    EXPECT_EQ(colorAt({40, 480}), kBluePixel);
    EXPECT_EQ(colorAt({320, 160}), kWhitePixel);
}

TEST_F(Drawing, BarsAndClippingHoldAtAFractionalWindowScale) {
    // Reaches far past the design space on all sides, so it would paint the bars if they were not
    // kept free.
    const auto flood = scene->add(make<ColorLayer>(kRed, Size{2000, 2000}), Point{-500, -500});
    shoot(701, 600);  // A scale of 0.625, with bars of 150.5 pixels.
    EXPECT_EQ(inkBounds(), Rect(151, 0, 400, 600));

    flood->removeFromParent();
    const auto content = make<Sprite>(whiteFrame(400, 400));
    const auto view =
        scene->add(ScrollView::create({160, 80}, ScrollView::Axis::Vertical, content), Point{80, 160});
    // The content now overhangs the view on all four sides, so each edge of the white is the
    // clip's doing.
    view->setOffset({-50, -50});
    scene->add(make<ColorLayer>(kGreen, Size{16, 16}), Point{240, 160});
    shoot(701, 600);
    // The view's left edge is at 80 x 0.625 = 50 pixels after the bar, its width 100 and its
    // height 50. The green square begins where the view ends, at pixel 301, and adds 10 more,
    // which makes 110.
    EXPECT_EQ(inkBounds(), Rect(201, 100, 110, 50));
    EXPECT_EQ(colorAt({300, 149}), kWhitePixel);
    EXPECT_EQ(colorAt({301, 149}), kBlackPixel);
    EXPECT_EQ(colorAt({301, 100}), kGreenPixel) << "the clip ends with the view";
}

TEST_F(Drawing, OpacityAndColourAreNotInherited) {
    const auto parent = scene->add(make<Sprite>(whiteFrame(100, 100)), Point{100, 100});
    parent->setColor(kRed);
    parent->setOpacity(128);
    parent->add(make<Sprite>(whiteFrame(10, 10)), parent->centre());
    shoot();
    EXPECT_EQ(colorAt({100, 100}), kWhitePixel);
    // Half of 255 may be rounded either way. The point is on the parent but clear of the child,
    // which covers 95 to 105.
    EXPECT_THAT(colorAt({70, 70}), testing::AnyOf(0x7F0000, 0x800000));
}

TEST_F(Drawing, ATurnedAndTrimmedFrameShowsUprightAndOutlivesItsSheet) {
    loadSheet();
    const auto sprite = scene->add(make<Sprite>(frames().find("turned.png")), Point{100, 100});
    // The size is that of the untrimmed picture, so layouts do not depend on the trimming.
    EXPECT_EQ(sprite->size(), Size(60, 40));
    EXPECT_FALSE(frames().find("outside.png"));
    EXPECT_FALSE(frames().find("shapeless.png"));

    frames().removeSheet("sheet.plist");
    textures().remove("sheet.png");
    EXPECT_FALSE(frames().find("turned.png"));
    shoot();
    // The untrimmed box is centred on (100, 100). The offset (5, -3) moves the centre of the
    // visible part to (105, 97), and half of 40 x 20 off that gives (85, 87).
    EXPECT_EQ(inkBounds(), Rect(85, 87, 40, 20));
    EXPECT_EQ(quartersAround({105, 97}), kUpright);
}

TEST_F(Drawing, PurgingSparesSheetsAndShownPictures) {
    loadSheet();
    // The frame made here is gone after this statement, so the cache is the last to hold the
    // texture. The next one is also held by a sprite in the scene, and the sheet's by its frames.
    textures().add("unused.png", whiteFrame(2, 2)->texture);
    textures().add("shown.png", scene->add(make<Sprite>(whiteFrame(2, 2)))->frame()->texture);
    textures().removeUnused();
    EXPECT_FALSE(textures().find("unused.png"));
    EXPECT_TRUE(textures().find("shown.png"));
    EXPECT_TRUE(textures().find("sheet.png"));
    EXPECT_TRUE(frames().find("turned.png"));
}

// Shares are taken of the untrimmed 60 x 40 box, which spans 70 to 130 and 80 to 120, and then cut
// to the visible part. Rightward at 50 ends at x = 100, which leaves 15 of the picture from 85 on;
// upward at 30 ends at y = 92, which leaves 5 from 87 on. More than 100 counts as full, and NAN
// shows nothing.
TEST_F(Drawing, ABarShowsItsShareFromItsOwnSide) {
    using Fill = ProgressBar::Fill;
    const std::tuple<Fill, float, Rect, std::uint32_t> cases[] = {
        {Fill::Rightward, 50, {85, 87, 15, 20}, kBluePixel},
        {Fill::Leftward, 25, {115, 87, 10, 20}, kWhitePixel},
        {Fill::Upward, 30, {85, 87, 40, 5}, kBluePixel},
        {Fill::Downward, 50, {85, 100, 40, 7}, kRedPixel},
        {Fill::Rightward, 250, {85, 87, 40, 20}, kBluePixel},
        {Fill::Rightward, NAN, {}, kBlackPixel},
    };
    loadSheet();
    for (const auto& [fill, percent, bounds, corner] : cases) {
        scene->removeAllChildren();
        scene->add(make<ProgressBar>(frames().find("turned.png"), fill), Point{100, 100})
            ->setPercent(percent);
        shoot();
        EXPECT_EQ(inkBounds(), bounds);
        EXPECT_EQ(colorAt(bounds.origin + Point{2, 2}), corner);
    }
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    const auto file =
        imageFile(30, 30, [](int x, int y) { return x < 10 && y < 10 ? kRedPixel : kWhitePixel; });
    scene->add(make<NineSlice>(Frame::whole("box.png", Texture::decode(file)), Size{200, 100}),
               {.anchor = kLowerLeft});
    shoot();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 200, 100));
    // The red corner must still be 10 x 10. Stretched with the rest it would be about 67 x 33, and
    // all four points would be red.
    EXPECT_EQ(quartersAround({10, 90}, 2), (Quarters{kRedPixel, kWhitePixel, kWhitePixel, kWhitePixel}));
}

TEST_F(Drawing, PicturesAreToldByTheirBytesAndBrokenOnesGiveNothing) {
    const auto blue = [](int, int) { return kBluePixel; };
    const std::string png = imageFile(24, 16, blue);
    const std::string jpeg = imageFile(24, 16, blue, Format::Jpeg);
    scene->add(make<Sprite>(Frame::whole("misnamed.png", Texture::decode(jpeg))), {.anchor = kLowerLeft});
    shoot();
    // Just the box is compared, because JPEG need not keep the blue exactly.
    EXPECT_EQ(inkBounds(), Rect(0, 0, 24, 16));

    std::string damaged = png;
    // Flips one bit inside the compressed data, so that the length is right but the chunk no
    // longer matches its checksum.
    damaged[damaged.find("IDAT") + 8] ^= 1;
    std::vector<std::string> broken{"GIF89a", damaged, imageFile(9000, 1, blue)};
    for (const std::string& whole : {png, jpeg}) {
        // Takes every cut of both files, from no bytes at all to one byte short.
        for (std::size_t length = 0; length < whole.size(); ++length)
            broken.push_back(whole.substr(0, length));
    }
    for (const std::string& bytes : broken) EXPECT_FALSE(Texture::decode(bytes)) << bytes.size();
    // One line for each refusal, and none for the pictures that were decoded well.
    EXPECT_EQ(logged.size(), broken.size());
}

TEST_F(Drawing, ABrokenSheetGivesNothingAndALogLine) {
    // No text, a text that breaks off, and a well-formed one with a list at the top instead of a
    // dictionary.
    for (const char* text : {"", "<plist><dict><key>frames", "<plist><array/></plist>"}) {
        logged.clear();
        EXPECT_FALSE(frames().addSheet("broken.plist", text, whiteFrame(2, 2)->texture));
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("broken.plist")));
    }
}

}  // namespace
}  // namespace engine
