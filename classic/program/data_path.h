// The folder of the running program and the paths of the files under it (the classic DataPath).
#pragma once

inline constexpr int ProgramPathSize = 260;

// The program's own folder with its trailing backslash, in the Windows form the layer reports.
extern char ProgramFolder[ProgramPathSize];

// Fills ProgramFolder from the running program's file name: everything up to its last backslash.
void FillProgramFolder();

// DataPath (platform_ops.h) joins ProgramFolder and the relative name in one shared buffer, in the
// host form that the game module's C library calls open.

// That buffer, writable, when text is the text DataPath returned; else none.
char* DataPathBuffer(const char* text);
