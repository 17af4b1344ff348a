// KWebDownload: fetches one URL over WinINet into an owned, NUL-terminated buffer.
#pragma once

#include <windows.h>
#include <wininet.h>

class KWebDownload {
 public:
  KWebDownload() = default;
  ~KWebDownload();
  KWebDownload(const KWebDownload&) = delete;
  KWebDownload& operator=(const KWebDownload&) = delete;

  // The reply (owned; valid until FreeData, the next fetch or the destructor), or null when the
  // machine is offline or no request could be made.
  char* FetchIfOnline(const char* url, BYTE mode);
  char* Fetch(const char* url, BYTE mode);
  DWORD GetDataSize() const { return dataSize; }
  // The last fetch read its reply to the end and the server answered with a success status; an error
  // page or a cut-off reply still comes back as data, and this tells them apart.
  bool IsWholeReply() const { return wholeReply; }
  void FreeData();
  void CloseHandles();

 private:
  HINTERNET internet = nullptr;
  HINTERNET request = nullptr;
  char* data = nullptr;
  DWORD dataSize = 0;
  bool wholeReply = false;
};
