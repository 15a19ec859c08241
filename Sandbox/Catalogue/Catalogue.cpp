/*
 * Gathers the data files into one JSON object, keyed by file name, and turns it into the Catalogue
 * on first use. The lookups return pointers into its tables, or null when nothing matches, so
 * those from catalogue() stay valid until the program ends.
 */
#include "Catalogue.h"

#include "DataFiles.h"
#include "Serialisation.h"

namespace sandbox {
namespace {

Catalogue load() {
    Json::Value files;
    for (const DataFile& file : dataFiles()) {
        const std::string name(file.name);
        auto content = parseJson(file.text);
        if (!content) throw std::runtime_error(name + ".json is not valid JSON");
        files[name] = std::move(*content);
    }
    return fromJson<Catalogue>(files);
}

}  // namespace

// The sums are assigned by position, so their order must match that of the members in Stats.
Stats operator+(const Stats& left, const Stats& right) {
    return {left.hp + right.hp,         left.attack + right.attack,
            left.phyDef + right.phyDef, left.magicDef + right.magicDef,
            left.hit + right.hit,       left.avoid + right.avoid,
            left.crit + right.crit};
}

Stats operator*(const Stats& stats, int factor) {
    Stats product = stats;
    std::apply([factor](auto&... value) { ((value *= factor), ...); }, product.fields());
    return product;
}

const Area* Catalogue::findAreaOfStage(int stageId) const {
    // Should a stage id occur in several tables, the first in this order wins.
    for (const Table<Area>* areas : {&battlefield, &exploration, &activities}) {
        for (const Area& area : *areas) {
            if (findById(area.stages, stageId)) return &area;
        }
    }
    return nullptr;
}

const Stage* Catalogue::findStage(int id) const {
    const Area* area = findAreaOfStage(id);
    return area ? findById(area->stages, id) : nullptr;
}

std::vector<const Evolution*> Catalogue::evolutionsOf(const HeroKind& kind, int rarity) const {
    std::vector<const Evolution*> paths;
    if (rarity >= kind.maxRarity) return paths;
    for (const Evolution& path : evolutions) {
        // A path with hero 0 is open to every hero.
        if (path.fromRarity == rarity && (path.hero == 0 || path.hero == kind.id)) paths.push_back(&path);
    }
    return paths;
}

const Catalogue& catalogue() {
    // If load() throws, the static stays unset and the next call loads again.
    static const Catalogue loaded = load();
    return loaded;
}

int heroExpLimit(int level) {
    // Level 10 gives 200 + 200 = 400.
    return 20 * level + 2 * level * level;
}

}  // namespace sandbox
