/*
 * Checks where a particle system finds its picture: in the texture cache, in the loaded packs, or
 * in the image embedded in its definition. Each test writes a small definition file and creates a
 * system from it. The picture, the log and the list of missing assets then show which source was
 * used.
 */
#include <fmt/core.h>
#include <zlib.h>

#include "GLParticleSystemQuad.h"
#include "GLRes.h"
#include "Pictures.h"
#include "ToolkitTest.h"
#include "engine/Assets.h"
#include "engine/Codec.h"
#include "engine/Files.h"

namespace vaskor {
namespace {

class PackParticles : public ToolkitTest {
protected:
    std::string pathOf(const std::string& name) const { return dataFolder() / name; }

    // Overwrites the same file on each call, so successive loads differ in content but not in
    // path. The image data is expected as embedded() returns it, and empty means that the
    // definition carries none.
    Ref<GLParticleSystemQuad> load(std::string_view textureName, std::string_view imageData = "") {
        writeFile(pathOf("spark.plist"),
                  fmt::format("<plist><dict><key>maxParticles</key><real>9</real>"
                              "<key>textureFileName</key><string>{}</string>"
                              "<key>textureImageData</key><string>{}</string></dict></plist>",
                              textureName, imageData));
        return GLParticleSystemQuad::create(pathOf("spark.plist"));
    }

    static std::string embedded(const std::string& image) {
        // The length goes in as the room available, the worst case for this input, and comes back
        // as the size really used. The unused tail has to be cut off before encoding.
        uLongf length = compressBound(image.size());
        std::string packed(length, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &length,
                 reinterpret_cast<const Bytef*>(image.data()), image.size());
        return base64Encode(packed.substr(0, length));
    }
};

TEST_F(PackParticles, TakeTheirPictureFromTheCacheThenThePacksThenTheDefinition) {
    const std::string image = GLRes::getFile("res.base.rzp", "res.base.png").value();
    const auto cached = Texture::decode(image);

    // The definition offers an embedded image as well, so getting the pack's texture shows that
    // the pack comes first.
    const auto packed = load("提示框.png", embedded(image));
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->picture()->texture, GLRes::getFrame("提示框.png")->texture);
    EXPECT_EQ(packed->definition().maxParticles, 9);

    EXPECT_FALSE(logged("i'am find"));
    // The cache key is the full path beside the definition, not the bare name. The packs hold this
    // name too, so the cached texture must win over them.
    textures().add(pathOf("提示框.png"), cached);
    EXPECT_EQ(load("提示框.png")->picture()->texture, cached);
    EXPECT_TRUE(logged("i'am find"));

    // An empty name and a name that the packs lack both end at the embedded image.
    for (const char* name : {"", "unpacked.png"}) {
        const auto system = load(name, embedded(image));
        ASSERT_TRUE(system);
        EXPECT_EQ(system->picture()->sourceSize, cached->size());
    }
    EXPECT_TRUE(logged("getSprite : file [unpacked.png] not found")) << "the registry was asked";
    EXPECT_THAT(engine::assets::missing(), testing::IsEmpty())
        << "a picture that the packs lack is no missing picture here";
}

TEST_F(PackParticles, ANamelessDefinitionAlwaysShowsTheImageItCarries) {
    const std::string first = GLRes::getFile("res.base.rzp", "res.base.png").value();
    const std::string second = GLRes::getFile("res.list.rzp", "res.list.png").value();
    // The pictures are told apart by size below, so equal sizes would make the test pass without
    // proving anything.
    ASSERT_NE(Texture::decode(first)->size(), Texture::decode(second)->size());

    ASSERT_TRUE(load("", embedded(first)));
    // Path and name are the same as in the load before. A picture cached under them would bring
    // back the first image instead of the second.
    const auto rewritten = load("", embedded(second));
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->picture()->sourceSize, Texture::decode(second)->size());
    EXPECT_FALSE(logged("i'am find"));
}

TEST_F(PackParticles, APictureCutFromASheetDrawsOnlyItsOwnFrame) {
    ASSERT_TRUE(GLRes::loadPlist("res.list.plist", "res.list.png"));
    const auto frame = GLRes::getFrame(std::string(kListRow.normal));
    ASSERT_TRUE(frame);
    // If the frame filled its sheet, drawing the whole sheet could not be told from drawing the
    // frame.
    ASSERT_NE(frame->area.size, frame->texture->size());

    const auto system = load(kListRow.normal);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->picture(), frame);
}

TEST_F(PackParticles, ABadDefinitionIsOnlyLogged) {
    EXPECT_FALSE(GLParticleSystemQuad::create(pathOf("absent.plist")));
    EXPECT_TRUE(logged("absent.plist"));
    // The text is packed and encoded correctly and fails only when it is decoded as a picture, so
    // this reaches the last step of loading.
    EXPECT_FALSE(load("", embedded("no image")));
    EXPECT_TRUE(logged("spark.plist"));
    EXPECT_TRUE(scene().children().empty());
}

}  // namespace
}  // namespace vaskor
