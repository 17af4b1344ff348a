// Test hooks for the layer's HTTP transport, over its transport settings.
#include "platform/testing/wininet_hooks.h"

#include <string>

#include "platform/wininet/wininet_settings.h"

void RouteHostToLoopback(const char* host, int port) {
  TransportSettings().resolveHost = host;
  TransportSettings().resolveAddress = "127.0.0.1:" + std::to_string(port);
}

// Stored as 1 or 0; ResetInternetTransport brings back the default settings.
void ForceInternetConnectedState(bool connected) { TransportSettings().connectedOverride = connected ? 1 : 0; }

void SetInternetTimeouts(long connectTimeoutMs, long totalTimeoutMs) {
  TransportSettings().connectTimeoutMs = connectTimeoutMs;
  TransportSettings().totalTimeoutMs = totalTimeoutMs;
}

void SetInternetReplyCap(size_t bytes) { TransportSettings().replyCap = bytes; }

void ResetInternetTransport() { TransportSettings() = InternetTransportSettings(); }
