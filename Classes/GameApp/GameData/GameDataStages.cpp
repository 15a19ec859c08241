// The store's operations on the battlefield and the exploration, which are two maps of the same build.
#include "GameData.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

using Areas = Records<DupMainItem>;

void appendStage(DupMainItem& area, JsonView stage, StageMap map) {
    area.dup.emplace_back(std::make_shared<DupItem>())->read(stage, map);
}

// The returned reference is to the record itself, not to the list's slot, so it still holds when
// the list grows.
DupMainItem& appendArea(Areas& areas, JsonView area, StageMap map) {
    DupMainItem& record = *areas.emplace_back(std::make_shared<DupMainItem>());
    record.read(area, map);
    return record;
}

Areas readAreas(JsonView array, StageMap map) {
    Areas areas;
    for (JsonView area : array) {
        DupMainItem& record = appendArea(areas, area, map);
        if (map == StageMap::Battlefield) record.readStars(area);
        for (JsonView stage : area["dup"]) appendStage(record, stage, map);
    }
    return areas;
}

void clearStages(const Areas& areas) {
    for (const auto& area : areas) {
        for (const auto& stage : area->dup) stage->state = STAGE_CLEARED;
    }
}

void clearAreasAndStages(const Areas& areas) {
    for (const auto& area : areas) area->state = STAGE_CLEARED;
    clearStages(areas);
}

// Applies a result to the area that it names. False when the map has no such area.
bool advanceKnownArea(const Areas& areas, JsonView result, StageMap map) {
    bool known = false;
    for (const auto& area : areas) {
        if (area->id != result["id"].integer()) continue;
        known = true;
        if (map == StageMap::Battlefield) area->readStars(result);
        // The area is known but its stage is already there, as when an answer repeats itself: no
        // stage is cleared or added, and `known` stays true so that advance does not append the
        // area a second time.
        if (findById(area->dup, result["dup"]["id"].integer())) continue;

        // Must come before the new stage is appended, or a new stage that arrives open would be
        // cleared at once. With stage 1 cleared, 2 open and 3 arriving, 2 becomes cleared; locked
        // stages stay locked.
        for (const auto& stage : area->dup) {
            if (stage->state == STAGE_OPEN) stage->state = STAGE_CLEARED;
        }
        appendStage(*area, result["dup"], map);
        break;
    }
    return known;
}

void advance(Areas& areas, JsonView result, StageMap map) {
    if (result.isNull()) return clearAreasAndStages(areas);
    if (advanceKnownArea(areas, result, map)) return;

    // An area that the map lacks means that everything before it is done, locked stages included.
    // The new area is appended after this so that it keeps the state it came with.
    clearAreasAndStages(areas);
    DupMainItem& area = appendArea(areas, result, map);
    area.readStars(result);
    appendStage(area, result["dup"], map);
}

void openStages(const Areas& areas, int level) {
    for (const auto& area : areas) {
        for (const auto& stage : area->dup) {
            // Only locked stages change, so a cleared one is not opened again. At level 12 a
            // locked stage with `less_level` 12 opens, and one with 13 stays locked.
            if (stage->state == STAGE_LOCKED && stage->less_level <= level) stage->state = STAGE_OPEN;
        }
    }
}

}  // namespace

void GameData::createDupList(JsonView areas) {
    dupList = readAreas(areas, StageMap::Battlefield);
}

void GameData::createSearchDupList(JsonView areas) {
    searchDupList = readAreas(areas, StageMap::Exploration);
    for (const auto& area : searchDupList) engine::logLine(area->name);
}

void GameData::Setexplore(JsonView position) {
    dup_main_id = position["dup_main_id"].integer();
    dup_id = position["dup_id"].integer();
    event_id = position["event_id"].integer();
    step = position["step"].integer();
    step_count = position["step_count"].integer();
}

void GameData::updateDupList(JsonView area) {
    advance(dupList, area, StageMap::Battlefield);
}

void GameData::updateSearchDupList(JsonView area) {
    advance(searchDupList, area, StageMap::Exploration);
}

void GameData::updateDupStar(int areaId, int stageId, int stars) {
    for (const auto& area : dupList) {
        if (area->id != areaId) continue;
        // The search ends only once the stage is found, so a later area with the same id is still
        // tried when the first one lacks it.
        if (const auto stage = findById(area->dup, stageId)) {
            stage->pass_star = stars;
            return;
        }
    }
}

void GameData::clearallSearchDup() {
    // Sets the stages only; the areas keep their own state, unlike in updateSearchDupList with
    // null.
    clearStages(searchDupList);
}

void GameData::openDupByPlayerLevel(int level) {
    openStages(dupList, level);
    openStages(searchDupList, level);
}

}  // namespace vaskor
