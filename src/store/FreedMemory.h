#pragma once

namespace tallowmere {

// Gives the heap's free room back to the system. Loading a large store frees much transient memory
// (the rows read, the ids of links until they are restored), partly in the arenas of the threads
// that read the tables; the allocator keeps it resident until asked to return it.
void returnFreedMemory();

} // namespace tallowmere
