// The base of the tables that live beside `gameData` as singletons, each behind its own `share...()`.
#pragma once

#include "Record.h"

namespace vaskor {

template <class Row>
class Table {
public:
    // Both append a row per element. To fill a table again, empty `modelList` first.
    void createData(JsonView array) { addData(array); }
    void addData(JsonView array) { appendRecords(modelList, array); }

    const Records<Row>& getArray() const { return modelList; }

    Records<Row> modelList;
};

}  // namespace vaskor
