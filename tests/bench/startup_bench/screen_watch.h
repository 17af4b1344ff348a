// Watches the middle of the X screen from outside a program: samples of a 320 x 240 area, compared with an
// earlier look, so a benchmark sees a program's first frames without any hook inside it.
#pragma once
#include <cstdint>
#include <vector>

struct _XDisplay;

class ScreenWatch {
 public:
  using Look = std::vector<uint32_t>;

  ScreenWatch();
  ~ScreenWatch();
  bool Ready() const { return display != nullptr; }
  Look Take();
  // Waits until the screen differs from before in at least that share of samples and fewer than half of
  // them are black (a window cleared but not drawn yet); false when the deadline passes first.
  bool WaitForPicture(const Look& before, double share, double deadlineMs);

 private:
  _XDisplay* display = nullptr;
};

double NowMs();
