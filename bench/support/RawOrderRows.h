#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tallowmere::bench {

// The rows of 10,000 generated orders with their lines as the store would write them, converted
// ahead of time, so that writing them through SQLite alone is a fair baseline for the store's save.
struct RawOrderRows {
    struct Value {
        enum Type { null, integer, text } type = null;
        std::int64_t number = 0;
        std::string bytes;
    };
    std::vector<std::vector<Value>> orders;
    std::vector<std::vector<Value>> lines;
};

RawOrderRows makeRawOrderRows(int firstNumber);

// Inserts the rows with prepared statements in one transaction.
void insertRawOrderRows(SQLite::Database& database, const RawOrderRows& rows);

} // namespace tallowmere::bench
