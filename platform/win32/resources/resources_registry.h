// The program's resources as registered data tables, looked up by type and id.
#pragma once
#include <windows.h>
#include <windows_dialogs.h>

namespace platform {

// The resource of that type (RT_*) whose id is the MAKEINTRESOURCE name; string names are never found.
const ProgramResource* FindProgramResource(LPCSTR type, LPCSTR name);

}  // namespace platform
