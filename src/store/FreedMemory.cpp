#include "store/FreedMemory.h"

#include <sqlite3.h>

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tallowmere {

void returnFreedMemory(sqlite3* database) {
    sqlite3_db_release_memory(database);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tallowmere
