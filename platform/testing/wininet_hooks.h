// Test hooks for the layer's HTTP transport: point a host at a local server, force the connected
// state, shorten the time-outs.
#pragma once

#include <cstddef>

void RouteHostToLoopback(const char* host, int port);
void ForceInternetConnectedState(bool connected);
void SetInternetTimeouts(long connectTimeoutMs, long totalTimeoutMs);
void SetInternetReplyCap(size_t bytes);
void ResetInternetTransport();  // back to the defaults: real connected state, default time-outs
