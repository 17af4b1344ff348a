// The one translation of Windows paths into Linux paths, used by every layer call that takes a file name.
#pragma once
#include <string>

namespace platform {

// "Z:\a\b" -> "/a/b"; either separator; each missing component is matched without regard to case
// (exact name first, then the alphabetically first case-insensitive match). Other drives do not exist and
// give an empty result. Relative paths stay relative to the current directory.
std::string ResolvePath(const char* windowsPath);

// "/a/b" -> "Z:\a\b", the form in which the layer reports Linux paths to Windows code.
std::string ToWindowsPath(const std::string& linuxPath);

}  // namespace platform
