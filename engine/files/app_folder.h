// The application folder (where the running program lives) and full Windows paths made from engine names.
#pragma once

// Sets the folder from the program's file name, and restarts the engine clock's reference reading.
void InitAppFolder();
// The folder without a trailing separator, in a process-wide buffer that the next call overwrites.
const char* GetAppFolder();
// name ('/' or '\' separated, relative or with a drive) as a full path with backslashes; process-wide buffer.
const char* MakeAppPath(const char* name);
