/*
 * Reads the shapes and art lists once, then makes a list's files in two stages. In the first,
 * produce handles the entries in parallel and gives finished files, a frame or particle keys. In
 * the second, assemble runs alone, packs the frames into sheets, joins descriptions that share a
 * name and wraps everything into one pack unless the list is loose. Failures collect the place
 * where they arose on their way out.
 */
#include "Workshop.h"

#include "BitmapFont.h"
#include "Catalogue.h"
#include "Painter.h"
#include "Parallel.h"
#include "Particles.h"
#include "Serialisation.h"
#include "Sheet.h"
#include "StaticTables.h"
#include "Synthesizer.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

// Arrays use up no part of the path: every element is searched with the same one. An object uses
// up one key, or becomes a row of its plain values once the path is empty. For
// "battlefield.stages" the first step takes "battlefield" and passes on "stages". Nested tables
// are left out of a row.
void collectRows(const Json::Value& value, std::string_view path, std::vector<Row>& rows) {
    if (value.isArray()) {
        for (const Json::Value& element : value) collectRows(element, path, rows);
    } else if (value.isObject() && path.empty()) {
        Row& row = rows.emplace_back();
        for (const std::string& key : value.getMemberNames()) {
            if (!value[key].isArray() && !value[key].isObject()) row[key] = value[key].asString();
        }
    } else if (value.isObject()) {
        const std::string key(path.substr(0, path.find('.')));
        // The last key has no dot after it, so the skip is capped at the path's length; substr
        // would throw beyond it. A key that doesn't exist gives a null value, which adds no rows,
        // and catalogueRows then reports the table as missing.
        collectRows(value[key], path.substr(std::min(path.size(), key.size() + 1)), rows);
    }
}

/// `path` names a table, or a table within one, such as "battlefield.stages".
std::vector<Row> catalogueRows(const std::string& path) {
    // Converted on the first call only and shared by all later lookups.
    static const Json::Value everything = toJson(catalogue());
    std::vector<Row> rows;
    collectRows(everything, path, rows);
    if (rows.empty()) fail("the catalogue has no table '{}'", path);
    return rows;
}

/// What one entry gives. Frames and particle keys have to meet their sheet before they become files.
struct Product {
    // These are complete and go into the result as they are.
    Files files;
    std::optional<Canvas> frame;
    std::optional<PropertyList> particles;
};

// The order of the tests matters. The "tables" style is taken whatever the name ends in, and an
// entry with a sheet becomes a frame before its .png ending could make it a file of its own. The
// entry needs at least one layer.
Product produce(const Entry& entry, const Studio& studio) {
    const std::string extension = std::filesystem::path(indexName(entry.name)).extension();
    if (entry.layers.front().style == "tables") return {.files = staticTables()};
    if (!entry.sheet.empty()) return {.frame = paint(entry, studio)};
    if (extension == ".png") return {.files = {{entry.name, paint(entry, studio).png()}}};
    if (extension == ".jpg") return {.files = {{entry.name, paint(entry, studio).jpeg()}}};
    if (extension == ".fnt") return {.files = makeBitmapFont(entry, studio)};
    if (extension == ".wav" || extension == ".mp3") return {.files = {{entry.name, synthesize(entry)}}};
    if (extension == ".plist") return {.particles = describeParticles(entry.layers.front())};
    fail("{} must end in .png, .jpg, .fnt, .wav, .mp3 or .plist", entry.name);
}

void addFile(Files& files, const std::string& name, std::string bytes) {
    // A taken name leaves the first file in place and reports failure, so a clash between entries,
    // sheets and descriptions can't pass unnoticed.
    if (!files.emplace(name, std::move(bytes)).second) fail("{} would be written twice", name);
}

Files assemble(const ArtList& list, std::vector<Product> products) {
    Files files;
    std::map<std::string, PropertyList> descriptions;
    std::map<std::string, std::vector<Frame>> sheets;
    // Screens load their pack's sheet whether or not they take anything from it.
    if (!list.isLoose()) sheets.try_emplace(list.ownSheet());

    // Products are matched to entries by index. Going through them in list order keeps the frame
    // order independent of which thread finished first.
    for (std::size_t i = 0; i < products.size(); ++i) {
        const Entry& entry = list.entries[i];
        Product& product = products[i];
        for (auto& [name, bytes] : product.files) addFile(files, name, std::move(bytes));
        if (product.frame) sheets[entry.sheet].push_back({entry.name, std::move(*product.frame)});
        if (product.particles) descriptions[entry.name] = *product.particles;
    }
    for (const auto& named : sheets) {
        const Sheet sheet = reportingAt(named.first, [&] { return Sheet::pack(named.second); });
        addFile(files, named.first + ".png", sheet.picture.png());
        // A particle definition of the same name shares the file.
        descriptions[named.first + ".plist"].merge(sheet.description());
    }
    // Written only after all sheets are packed, since until then a sheet may still merge its
    // frames into a particle description.
    for (const auto& [name, description] : descriptions) addFile(files, name, description.document());
    if (list.isLoose()) return files;
    return {{list.ownSheet() + ".rzp", writePack(files)}};
}

}  // namespace

Workshop::Workshop(const std::filesystem::path& sources) : studio_{Typeface(VASKOR_FONT_FILE), {}} {
    for (const auto& file : filesIn(sources / "Shapes", ".shapes")) {
        const std::string text = readFile(file);
        // The shapes are read before any list. Their text is also kept, in the sorted order of the
        // files, for the fingerprint.
        studio_.shapes.read(file.filename(), text);
        shapeSources_ += text;
    }
    for (const auto& file : filesIn(sources / "Lists", ".art")) {
        lists_.push_back(ArtList::parse(file.stem(), readFile(file), catalogueRows));
    }
    // Names are compared across lists, so this has to wait until all of them are read.
    requireUniqueNames(lists_);
}

std::uint64_t Workshop::fingerprint(const ArtList& list) const {
    // Every list's fingerprint starts from all the shape sources, so editing one shape changes the
    // input of every list, even of those that don't use it.
    std::string inputs = shapeSources_;
    for (const Entry& entry : list.entries)
        inputs += fmt::format("{} {}/{}\n", entry.recipe, entry.frame, entry.frameCount);
    return hashOf(inputs);
}

Files Workshop::make(const ArtList& list) const {
    // Sized beforehand, so each job writes only its own element and needs no lock. The studio is
    // shared by all jobs, and its typeface locks its glyph cache itself.
    std::vector<Product> products(list.entries.size());
    inParallel(products.size(), [&](std::size_t i) {
        products[i] = reportingAt(list.entries[i].place, [&] { return produce(list.entries[i], studio_); });
    });
    // Prefixes nest: a sheet that can't be packed is reported with the list's name, then the
    // sheet's, then the message.
    return reportingAt(list.pack + ".art", [&] { return assemble(list, std::move(products)); });
}

}  // namespace sandbox::packs
