// What the tests of the data store share: an empty store for each, and short ways to write and read records.
#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "GameData.h"

namespace vaskor {

using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    StoreTest() { resetGameData(); }
};

inline Json::Value json(std::string_view text) {
    return GLJson::tryParse(text).value();
}

// One field of every record, in list order.
template <class Record, class Field, class Owner>
std::vector<Field> column(const Records<Record>& records, Field Owner::*field) {
    std::vector<Field> values;
    for (const auto& record : records) values.push_back((*record).*field);
    return values;
}

template <class Record>
std::vector<int> ids(const Records<Record>& records) {
    return column(records, &Record::id);
}

}  // namespace vaskor
