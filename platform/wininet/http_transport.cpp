// InternetOpenA, InternetOpenUrlA, InternetReadFile and InternetCloseHandle over libcurl: a request
// fetches the whole reply (bounded by the reply cap and the time-outs) and reads drain it.
#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <wininet.h>

#include "platform/wininet/wininet_settings.h"

namespace {

enum class HandleKind { Session, Request };

// One record serves both kinds; a request keeps the whole reply and its status, so once opened it
// needs nothing of its session.
struct InternetHandle {
  HandleKind kind;
  std::string agent;     // session: the User-Agent of its requests
  std::string body;      // request: the reply as received
  // request: how many bytes of the body reads have already handed out.
  size_t readPosition = 0;
  bool cutShort = false;  // request: the transfer failed part-way after these bytes
  long status = 0;        // request: the HTTP status answered
};

// The lock is held only while the set is searched or changed, not while a handle's contents are
// read.
std::mutex handlesMutex;
// Every handle given out stays here until InternetCloseHandle deletes it.
std::set<InternetHandle*> liveHandles;

// Takes ownership: the record lives in the set until closed, and the raw pointer is the HINTERNET
// handed to the caller.
InternetHandle* Register(std::unique_ptr<InternetHandle> handle) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  return *liveHandles.insert(handle.release()).first;
}

// Null when the handle was never given out, was closed, or is of the other kind, so a session
// passed to a read fails instead of being read as a request.
InternetHandle* Find(HINTERNET handle, HandleKind kind) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto found = liveHandles.find(static_cast<InternetHandle*>(handle));
  return found != liveHandles.end() && (*found)->kind == kind ? *found : nullptr;
}

// libcurl's global setup runs once, whichever thread opens the first session.
void EnsureCurlStarted() {
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Receiver {
  std::string* body;
  size_t cap;
};

// Returning fewer bytes than handed makes libcurl stop the transfer. Example with the 256 KiB cap
// (262144): 262000 kept plus a 200-byte chunk makes 262200, so that chunk is refused and none of
// it kept.
size_t Receive(char* data, size_t size, size_t count, void* context) {
  Receiver* receiver = static_cast<Receiver*>(context);
  size_t bytes = size * count;
  if (receiver->body->size() + bytes > receiver->cap) return 0;  // past the cap: abort the transfer
  receiver->body->append(data, bytes);
  return bytes;
}

// Any failure not listed reads as an aborted connection.
DWORD ErrorFor(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return ERROR_INTERNET_TIMEOUT;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_HOST: return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT: return ERROR_INTERNET_CANNOT_CONNECT;
    default: return ERROR_INTERNET_CONNECTION_ABORTED;
  }
}

}  // namespace

InternetTransportSettings& TransportSettings() {
  static InternetTransportSettings settings;
  return settings;
}

HINTERNET InternetOpenA(LPCSTR agent, DWORD, LPCSTR, LPCSTR, DWORD) {
  EnsureCurlStarted();
  auto session = std::make_unique<InternetHandle>();
  session->kind = HandleKind::Session;
  // A null agent sends an empty User-Agent.
  session->agent = agent != nullptr ? agent : "";
  return Register(std::move(session));
}

HINTERNET InternetOpenUrlA(HINTERNET internet, LPCSTR url, LPCSTR, DWORD, DWORD, DWORD_PTR) {
  InternetHandle* session = Find(internet, HandleKind::Session);
  if (session == nullptr || url == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  const InternetTransportSettings& settings = TransportSettings();
  auto request = std::make_unique<InternetHandle>();
  request->kind = HandleKind::Request;
  Receiver receiver{&request->body, settings.replyCap};
  curl_slist* connectTo = nullptr;
  if (!settings.resolveHost.empty()) {
    // In "host::address:port" the empty port matches every port of that host, which then connects
    // to the given address; the list must outlive curl_easy_perform, so it is freed only after
    // cleanup.
    std::string rule = settings.resolveHost + "::" + settings.resolveAddress;
    connectTo = curl_slist_append(nullptr, rule.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
  }
  curl_easy_setopt(curl, CURLOPT_URL, url);  // as given: the query must reach the server unencoded
  // Only http and https are accepted, for the given address and for each of up to five redirects.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, session->agent.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  // Time-outs then work without signals, which libcurl needs when other threads are running.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  // Blocks until the whole reply is in, the cap is passed or a time-out fires.
  CURLcode result = curl_easy_perform(curl);
  long status = 0;
  // Stays 0 when no server answered.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  curl_slist_free_all(connectTo);
  // Any answered status is a reply; without an answer there is no request.
  if (result != CURLE_OK && status == 0) {
    SetLastError(ErrorFor(result));
    return nullptr;
  }
  // A reply stopped part-way, by the cap or the total time-out, is kept: reads return what arrived
  // and then fail. Error statuses such as 404 still give a handle; the caller asks for the status
  // through HttpQueryInfoA.
  request->cutShort = result != CURLE_OK;
  request->status = status;
  return Register(std::move(request));
}

BOOL InternetReadFile(HINTERNET handle, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead) {
  InternetHandle* request = Find(handle, HandleKind::Request);
  if (request == nullptr || bytesRead == nullptr || (buffer == nullptr && bytesToRead > 0)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  size_t left = request->body.size() - request->readPosition;
  // Example: a 10-byte body read in 8-byte calls gives 8, then 2, then 0.
  size_t count = std::min<size_t>(left, bytesToRead);
  if (count > 0) std::memcpy(buffer, request->body.data() + request->readPosition, count);
  request->readPosition += count;
  *bytesRead = static_cast<DWORD>(count);
  // Running dry is a success with zero bytes for a complete reply; for one cut short it is the
  // abort error, given only once everything received has been read.
  if (count == 0 && request->cutShort) {
    SetLastError(ERROR_INTERNET_CONNECTION_ABORTED);
    return FALSE;
  }
  return TRUE;
}

BOOL HttpQueryInfoA(HINTERNET handle, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD) {
  InternetHandle* request = Find(handle, HandleKind::Request);
  if (request == nullptr || buffer == nullptr || bufferLength == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Only the status code as a number is answered; any other query reads as a missing header.
  if (infoLevel != (HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER)) {
    SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
    return FALSE;
  }
  // Too small a buffer gets the size it needs, sizeof(DWORD), back for a second call.
  if (*bufferLength < sizeof(DWORD)) {
    *bufferLength = sizeof(DWORD);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  *static_cast<DWORD*>(buffer) = static_cast<DWORD>(request->status);
  *bufferLength = sizeof(DWORD);
  return TRUE;
}

// Search and delete share one hold of the lock, so a handle closed twice fails the second time.
// Closing a session leaves its requests readable.
BOOL InternetCloseHandle(HINTERNET handle) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto found = liveHandles.find(static_cast<InternetHandle*>(handle));
  if (found == liveHandles.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  delete *found;
  liveHandles.erase(found);
  return TRUE;
}
