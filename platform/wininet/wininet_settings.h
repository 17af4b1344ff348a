// Knobs of the layer's HTTP transport that tests turn: time-outs, the reply cap, the connected state
// and a host name resolved to a local server.
#pragma once

#include <cstddef>
#include <string>

struct InternetTransportSettings {
  long connectTimeoutMs = 4000;  // a silent or missing host costs the game's start at most this...
  long totalTimeoutMs = 8000;    // ...and a slow one at most this
  size_t replyCap = 256 * 1024;  // bytes kept of one reply; the rest ends the read as a failure
  int connectedOverride = -1;    // -1: ask the machine's interfaces; 0 or 1: forced
  std::string resolveHost;       // when set, this host name...
  std::string resolveAddress;    // ...connects to this "address:port" instead
};

InternetTransportSettings& TransportSettings();
