// Registration and lookup of the resources a program compiles into itself (dialogs, bitmaps, icons).
#include "win32/resources_registry.h"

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

void ForgetProgramResources() { Table().clear(); }

}  // namespace platform

void RegisterProgramResources(const ProgramResource* resources, int count) {
  for (int i = 0; resources && i < count; ++i) Table().push_back(resources[i]);
}
