// InternetAttemptConnect and InternetGetConnectedState: online means a non-loopback interface is up.
#include <ifaddrs.h>
#include <net/if.h>
#include <wininet.h>

#include "platform/wininet/wininet_settings.h"

// Nothing is dialled or tried: the call reports success whatever it is asked.
DWORD InternetAttemptConnect(DWORD) { return ERROR_SUCCESS; }

BOOL InternetGetConnectedState(LPDWORD flags, DWORD) {
  // No connection type is ever reported; the flags come back zero on every path, a forced answer
  // included.
  if (flags != nullptr) *flags = 0;
  // A forced 0 or 1 from the transport settings answers without looking at the interfaces.
  int forced = TransportSettings().connectedOverride;
  if (forced >= 0) return forced ? TRUE : FALSE;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return FALSE;
  bool online = false;
  for (ifaddrs* entry = interfaces; entry != nullptr && !online; entry = entry->ifa_next) {
    unsigned int state = entry->ifa_flags;
    // An entry counts only with an address, up, running and not the loopback; the loop stops at
    // the first that does.
    online = entry->ifa_addr != nullptr && (state & IFF_UP) && (state & IFF_RUNNING) && !(state & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return online ? TRUE : FALSE;
}
