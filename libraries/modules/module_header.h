// The check that both module players (the engine's stream and the classic sound library) make on a
// module's first bytes before DUMB sees them.
#pragma once

#include <stddef.h>

// How many leading bytes ModuleStartsWithoutTempo looks at.
constexpr size_t ModuleHeaderBytes = 80;

// True for an IT, S3M or XM header whose initial speed or tempo is 0: DUMB divides by both while it
// renders, so such a module would end the process. Other bytes (a MOD, a short file) give false.
bool ModuleStartsWithoutTempo(const unsigned char* bytes, size_t size);
