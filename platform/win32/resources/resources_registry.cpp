// Registration and lookup of the resources a program compiles into itself (dialogs, bitmaps, icons).
#include "platform/win32/resources/resources_registry.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ProgramResource>& Table() {
  static std::vector<ProgramResource> table;
  return table;
}

}  // namespace

namespace platform {

const ProgramResource* FindProgramResource(LPCSTR type, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;  // the program's resources all have numbers
  int id = int(reinterpret_cast<ULONG_PTR>(name));
  for (const ProgramResource& r : Table()) {
    if (r.type == type && r.id == id && r.data) return &r;
  }
  return nullptr;
}

}  // namespace platform

void RegisterProgramResources(const ProgramResource* resources, int count) {
  for (int i = 0; resources && i < count; ++i) {
    auto same = std::find_if(Table().begin(), Table().end(), [&](const ProgramResource& r) {
      return r.type == resources[i].type && r.id == resources[i].id;
    });
    if (same != Table().end())
      *same = resources[i];  // a later table replaces what an earlier one gave
    else
      Table().push_back(resources[i]);
  }
}
