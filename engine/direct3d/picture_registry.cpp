// The registry of live Direct3D pictures: a growable array built before the program's entry function runs.
// A picture destroyed after the array itself (during static destruction) leaves it alone.
#include "engine/direct3d/picture_registry.h"

#include <algorithm>
#include <vector>

namespace {

// A plain flag outlives the array: it is never destroyed.
bool registryGone = false;

struct Registry {
  std::vector<KGraphicD3D*> entries;
  bool alive() const { return !registryGone; }
  ~Registry() { registryGone = true; }
};

Registry registry;

}  // namespace

namespace PictureRegistry {

void Add(KGraphicD3D* picture) {
  if (registry.alive()) registry.entries.push_back(picture);
}

void Remove(KGraphicD3D* picture) {
  if (!registry.alive()) return;
  auto found = std::find(registry.entries.begin(), registry.entries.end(), picture);
  if (found != registry.entries.end()) registry.entries.erase(found);
}

size_t Count() { return registry.alive() ? registry.entries.size() : 0; }

KGraphicD3D* At(size_t index) { return index < Count() ? registry.entries[index] : nullptr; }

}  // namespace PictureRegistry
