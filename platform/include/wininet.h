// The layer's WinINet: the connection check and whole-URL HTTP download, carried out over libcurl.
#pragma once

#include "windows.h"

// HINTERNET is untyped, so session and request handles share one type and InternetCloseHandle
// accepts either.
typedef LPVOID HINTERNET;

#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1
#define ICU_BROWSER_MODE 0x02000000u
#define ERROR_INTERNET_TIMEOUT 12002
#define ERROR_INTERNET_INVALID_URL 12005
#define ERROR_INTERNET_NAME_NOT_RESOLVED 12007
#define ERROR_INTERNET_CANNOT_CONNECT 12029
#define ERROR_INTERNET_CONNECTION_ABORTED 12030
#define ERROR_HTTP_HEADER_NOT_FOUND 12150
#define HTTP_QUERY_STATUS_CODE 19
// The flag is ORed into the info level: HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER is
// 0x20000013 and asks for the code as a DWORD, such as 200, not as text.
#define HTTP_QUERY_FLAG_NUMBER 0x20000000u

DWORD InternetAttemptConnect(DWORD reserved);
BOOL InternetGetConnectedState(LPDWORD flags, DWORD reserved);
HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags);
BOOL InternetCanonicalizeUrlA(LPCSTR url, LPSTR buffer, LPDWORD bufferLength, DWORD flags);
HINTERNET InternetOpenUrlA(HINTERNET internet, LPCSTR url, LPCSTR headers, DWORD headersLength,
                           DWORD flags, DWORD_PTR context);
// Callers read in a loop; a TRUE result with zero bytes read marks the end of the body.
BOOL InternetReadFile(HINTERNET request, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead);
BOOL InternetCloseHandle(HINTERNET handle);
// Only the numeric status code of a request is answered.
BOOL HttpQueryInfoA(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD index);
