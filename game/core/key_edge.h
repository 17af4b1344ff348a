// Edge detection of a held key with its latch: the menus, the pause key, the name entry and the bomb
// key all act once per press, however long the key stays down.
#pragma once

// True in the first frame the key is down; the latch is cleared in a frame in which the key is up.
inline bool KeyEdge(bool down, bool& latch) {
  if (!down) {
    latch = false;
    return false;
  }
  if (latch) return false;
  latch = true;
  return true;
}
