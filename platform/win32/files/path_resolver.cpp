// Windows path -> Linux path: separators, drive Z: as the root, and the case-insensitive fallback per component.
#include "platform/win32/files/path_resolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace platform {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The alphabetically first entry of folder whose name equals name without regard to ASCII case.
bool FindCaseless(const std::string& folder, const std::string& name, std::string* found) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return false;
  bool any = false;
  while (struct dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && (!any || *found > entry->d_name)) {
      *found = entry->d_name;
      any = true;
    }
  }
  closedir(dir);
  return any;
}

}  // namespace

std::string ResolvePath(const char* windowsPath) {
  if (!windowsPath) return std::string();
  std::string path(windowsPath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.size() >= 2 && path[1] == ':') {
    if (path[0] != 'Z' && path[0] != 'z') return std::string();
    path.erase(0, 2);
    if (path.empty() || path[0] != '/') path.insert(0, "/");
  }
  if (path.empty() || Exists(path)) return path;

  // Rebuild component by component, replacing each missing one by its case-insensitive match.
  std::string result = path[0] == '/' ? "/" : "";
  size_t start = path[0] == '/' ? 1 : 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string component = path.substr(start, end - start);
    if (!component.empty()) {
      std::string candidate = result + component;
      std::string match;
      if (!Exists(candidate) && FindCaseless(result, component, &match)) candidate = result + match;
      result = candidate;
      if (end < path.size()) result += '/';
    }
    start = end + 1;
  }
  return result;
}

std::string ToWindowsPath(const std::string& linuxPath) {
  std::string result = linuxPath;
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  if (!result.empty() && result[0] == '\\') result.insert(0, "Z:");
  return result;
}

}  // namespace platform
