// The benchmark's do-nothing platform operations; DataPath names files under one folder.
#pragma once

void SetBenchDataFolder(const char* path);
