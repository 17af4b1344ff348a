// KWebDownload: the whole reply is read in 256-byte steps into a buffer that starts at 16 KB and
// doubles, so at least 257 bytes are free before every read and a NUL always fits after the data.
#include "engine/web/web_download.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/bounded_copy.h"

namespace {
constexpr const char* AgentText = "Quarvel engine web download (Quarvel developers)";
constexpr DWORD InitialCapacity = 16384;
constexpr DWORD ReadStep = 256;
constexpr DWORD CanonicalRoom = 520;
}  // namespace

KWebDownload::~KWebDownload() {
  CloseHandles();
  FreeData();
}

char* KWebDownload::FetchIfOnline(const char* url, BYTE mode) {
  if (InternetAttemptConnect(0) != ERROR_SUCCESS) return nullptr;
  DWORD flags = 0;
  if (!InternetGetConnectedState(&flags, 0)) return nullptr;
  return Fetch(url, mode);
}

char* KWebDownload::Fetch(const char* url, BYTE mode) {
  CloseHandles();
  FreeData();
  internet = InternetOpenA(AgentText, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, mode == 1 ? 1 : 4);
  if (internet == nullptr) return nullptr;

  char canonical[CanonicalRoom] = {};
  DWORD room = CanonicalRoom - 1;
  if (!InternetCanonicalizeUrlA(url, canonical, &room, ICU_BROWSER_MODE)) {
    CopyBounded(canonical, url);  // unchanged, cut to the buffer
  }
  request = InternetOpenUrlA(internet, canonical, nullptr, 0, 0, 0);
  if (request == nullptr) return nullptr;

  DWORD capacity = InitialCapacity;
  char* buffer = static_cast<char*>(std::calloc(capacity, 1));
  if (buffer == nullptr) return nullptr;
  DWORD size = 0;
  DWORD bytesRead = 0;
  bool readToEnd = false;
  while (true) {
    if (!InternetReadFile(request, buffer + size, ReadStep, &bytesRead)) break;
    if (bytesRead == 0) {
      readToEnd = true;
      break;
    }
    size += bytesRead;
    if (size + ReadStep >= capacity) {
      char* grown = static_cast<char*>(std::calloc(capacity * 2, 1));
      if (grown == nullptr) break;  // keep what arrived; there is still room for the NUL
      std::memcpy(grown, buffer, size);
      std::free(buffer);
      buffer = grown;
      capacity *= 2;
    }
  }
  buffer[size] = 0;
  data = buffer;
  dataSize = size;
  DWORD status = 0;
  DWORD statusSize = sizeof status;
  wholeReply = readToEnd &&
               HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &statusSize, nullptr) &&
               status >= 200 && status < 300;
  CloseHandles();
  return data;
}

void KWebDownload::FreeData() {
  std::free(data);
  data = nullptr;
  dataSize = 0;
  wholeReply = false;
}

void KWebDownload::CloseHandles() {
  if (request != nullptr) InternetCloseHandle(request);
  if (internet != nullptr) InternetCloseHandle(internet);
  request = internet = nullptr;
}
