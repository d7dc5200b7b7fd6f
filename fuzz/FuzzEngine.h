#pragma once
// What every fuzz target starts from: one engine per process as the game makes it (every class and system,
// settings and the scene list of an assets folder), on a store in memory, with its log kept quiet. Making
// an engine costs milliseconds, so the targets share it and put back what an input may change.
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"

namespace zv::fuzz {

struct Shared {
  Engine* engine = nullptr;
  MemoryStore* store = nullptr;
};

// Made on the first call, for the life of the process.
Shared& sharedEngine(const std::string& assets);

// Back to a state no input can tell from a fresh start: no keys, no objects (persistent ones too), clocks
// running, the log empty.
void reset(Shared& shared);

}  // namespace zv::fuzz
