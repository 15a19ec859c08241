// What all records of the store have in common. A record is a plain struct whose `read` fills its fields from
// the JSON keys of the same names (RecordFields.cpp lists them); a missing key gives 0 or the empty text.
#pragma once

#include <memory>
#include <vector>

#include "GLJson.h"

namespace vaskor {

// Records are shared, so one that a screen holds outlives its removal from the store.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

// The first record whose `field` equals `value`, or null: `findBy(gameData.chipList, &ChipItem::chip_id, 7)`.
template <class Record, class Field, class Value>
std::shared_ptr<Record> findBy(const Records<Record>& records, Field field, const Value& value) {
    for (const auto& record : records) {
        if ((*record).*field == value) return record;
    }
    return nullptr;
}

template <class Record>
std::shared_ptr<Record> findById(const Records<Record>& records, int id) {
    return findBy(records, &Record::id, id);
}

// Removes the first record with that id and gives it, or null.
template <class Record>
std::shared_ptr<Record> takeById(Records<Record>& records, int id) {
    auto record = findById(records, id);
    std::erase(records, record);
    return record;
}

template <class Record>
std::shared_ptr<Record> readRecord(JsonView object) {
    auto record = std::make_shared<Record>();
    record->read(object);
    return record;
}

template <class Record>
void appendRecords(Records<Record>& records, JsonView array) {
    for (JsonView object : array) records.push_back(readRecord<Record>(object));
}

template <class Record>
Records<Record> readRecords(JsonView array) {
    Records<Record> records;
    appendRecords(records, array);
    return records;
}

}  // namespace vaskor
