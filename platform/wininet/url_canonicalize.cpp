// InternetCanonicalizeUrlA in browser mode: unsafe characters of the address before its query are
// percent-encoded and "." and ".." path segments resolved; the query and fragment stay as given.
#include <cstring>
#include <string>
#include <vector>
#include <wininet.h>

namespace {

// Control characters, the space, DEL and every byte above 0x7F; '%' is left as is, so escapes
// already present pass through.
bool NeedsEncoding(unsigned char c) { return c <= 0x20 || c >= 0x7F; }

std::string EncodeUnsafe(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (NeedsEncoding(c)) {
      out += '%';
      // High nibble, then low: a space (0x20) becomes %20, byte 0xE9 becomes %E9.
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Resolves "." and ".." segments of an absolute path; ".." never climbs above the root.
std::string RemoveDotSegments(const std::string& path) {
  std::vector<std::string> kept;
  // Skips the path's leading slash.
  size_t start = 1;
  bool endsAsFolder = false;
  // "<=" lets a trailing slash yield one last empty segment, which is kept and so keeps the slash:
  // "/a/" gives "a" and "" and comes back as "/a/".
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    bool last = slash == std::string::npos;
    if (segment == ".") {
      // A "." or ".." at the end leaves a folder, so a slash is added: "/a/b/../c/." keeps a, then
      // c, and gives "/a/c/".
      endsAsFolder = last;
    } else if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
      endsAsFolder = last;
    } else {
      kept.push_back(segment);
      endsAsFolder = false;
    }
    if (last) break;
    start = slash + 1;
  }
  std::string out;
  for (const std::string& segment : kept) out += "/" + segment;
  // A path that resolved to nothing, such as "/..", becomes "/".
  if (out.empty() || endsAsFolder) out += "/";
  return out;
}

std::string Canonicalize(const std::string& url) {
  size_t tailAt = url.find_first_of("?#");
  std::string head = url.substr(0, tailAt);
  std::string tail = tailAt == std::string::npos ? "" : url.substr(tailAt);
  size_t schemeEnd = head.find("://");
  if (schemeEnd != std::string::npos) {
    size_t pathAt = head.find('/', schemeEnd + 3);
    if (pathAt != std::string::npos) head.replace(pathAt, std::string::npos, RemoveDotSegments(head.substr(pathAt)));
  }
  return EncodeUnsafe(head) + tail;
}

}  // namespace

BOOL InternetCanonicalizeUrlA(LPCSTR url, LPSTR buffer, LPDWORD bufferLength, DWORD flags) {
  (void)flags;  // browser mode is the only mode the callers use
  if (url == nullptr || buffer == nullptr || bufferLength == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string canonical = Canonicalize(url);
  // Example: a 14-character result needs 15 bytes; with 14 offered the call fails and asks for 15.
  // On success the length returned leaves out the terminator.
  if (canonical.size() + 1 > *bufferLength) {
    *bufferLength = static_cast<DWORD>(canonical.size() + 1);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, canonical.c_str(), canonical.size() + 1);
  *bufferLength = static_cast<DWORD>(canonical.size());
  return TRUE;
}
