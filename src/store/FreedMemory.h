#pragma once

struct sqlite3;

namespace tallowmere {

// Gives freed memory back to the system once a store is loaded: the pages the connection read, kept
// in its cache, and the heap's free room. Loading a large store frees much transient memory (the
// rows read, the ids of links until they are restored), partly in the arenas of the threads that
// read the tables; the allocator keeps it resident until asked to return it.
void returnFreedMemory(sqlite3* database);

} // namespace tallowmere
