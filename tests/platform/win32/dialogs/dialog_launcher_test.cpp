// Dialogs from a registered template: a launcher-like dialog answered by injected clicks and keys, its
// automatic check box and radio buttons (drawn square and round), captions set by the procedure, its
// static picture from a bitmap resource, the keys Tab, Enter, Space, Escape and the arrows, and the value
// given to EndDialog.
#include <windows_dialogs.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "tests/platform/layer_fixture.h"

namespace {

// A 24-bit BMP of 4 x 2 pixels, all one colour.
std::vector<BYTE> SolidBmp(BYTE r, BYTE g, BYTE b) {
  std::vector<BYTE> bmp(54 + 2 * 12, 0);
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&bmp[at], &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, uint32_t(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 4);
  put32(22, 2);
  bmp[26] = 1;
  bmp[28] = 24;
  for (size_t p = 54; p < bmp.size(); p += 3) {
    bmp[p] = b;
    bmp[p + 1] = g;
    bmp[p + 2] = r;
  }
  return bmp;
}

const DialogItemTemplate LauncherItems[] = {
    {"STATIC", SS_BITMAP, -1, 5, 10, 20, 10, MAKEINTRESOURCEA(106)},
    {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 1000, 220, 125, 50, 17, "Play"},
    {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 1002, 160, 125, 50, 17, "Quit"},
    {"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 1006, 10, 95, 73, 10, "Fullscreen"},
    {"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 1008, 90, 95, 44, 9, "English"},
    {"BUTTON", BS_AUTORADIOBUTTON, 1009, 90, 110, 44, 9, "Fran\xc3\xa7" "ais"},
    {"STATIC", SS_RIGHT | WS_GROUP, 1013, 60, 131, 69, 12, "example.org"},
};
const DialogTemplate LauncherDialog = {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                0, 0, 282, 146, "Welcome!", "MS Sans Serif", 8, LauncherItems, 7};

struct Seen {
  int id;
  UINT fullscreen, english, french;
};
std::vector<Seen> seen;
std::vector<std::pair<UINT, UINT>> script;  // mouse clicks (x, y), keys (virtual key, 0xFFFF) or the close box
const std::pair<UINT, UINT> CloseBox = {0, 0xFFFE};

void Play(HWND dialog) {
  for (auto [a, b] : script) {
    if (b == CloseBox.second) {
      test_hooks::InjectCloseRequest(dialog);
      continue;
    }
    if (b == 0xFFFF) {
      test_hooks::InjectKey(dialog, a, true);
      test_hooks::InjectKey(dialog, a, false);
      continue;
    }
    test_hooks::InjectMouseMove(dialog, int(a), int(b));
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the button goes where the pointer now is
    test_hooks::InjectMouseButton(dialog, 1, true);
    test_hooks::InjectMouseButton(dialog, 1, false);
  }
}

// The close request of a dialog that the keys had already ended stays queued: it must not reach the next.
void DropLeftMessages() {
  MSG left;
  while (PeekMessageA(&left, nullptr, 0, 0, PM_REMOVE)) {
  }
}

INT_PTR CALLBACK LauncherProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    CheckDlgButton(dialog, 1006, BST_CHECKED);
    CheckRadioButton(dialog, 1008, 1009, 1008);
    SetDlgItemTextA(dialog, 1000, "Jouer");
    Play(dialog);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    int id = LOWORD(wParam);
    seen.push_back({id, IsDlgButtonChecked(dialog, 1006), IsDlgButtonChecked(dialog, 1008),
                    IsDlgButtonChecked(dialog, 1009)});
    char caption[16];
    GetDlgItemTextA(dialog, 1000, caption, sizeof caption);
    EXPECT_STREQ(caption, "Jouer");
    if (id == 1000) EndDialog(dialog, 1);
    if (id == 1002) EndDialog(dialog, 0);
    return TRUE;
  }
  if (message == WM_CLOSE) EndDialog(dialog, 5);
  return FALSE;
}

class DialogTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    bmp = SolidBmp(10, 200, 30);
    static ProgramResource resources[2];
    resources[0] = {RT_DIALOG, 101, &LauncherDialog, sizeof LauncherDialog};
    resources[1] = {RT_BITMAP, 106, bmp.data(), bmp.size()};
    RegisterProgramResources(resources, 2);
    seen.clear();
    script.clear();
  }
  // The centre of an item given in dialog units, in client pixels.
  static std::pair<UINT, UINT> Centre(int x, int y, int cx, int cy) {
    return {UINT((x + cx / 2) * 6 / 4), UINT((y + cy / 2) * 13 / 8)};
  }
  static std::vector<BYTE> bmp;
};
std::vector<BYTE> DialogTest::bmp;

TEST_F(DialogTest, ClicksToggleTheButtonsAndEndTheDialog) {
  test_hooks::CapturePresentedFrames(true);
  script = {Centre(10, 95, 73, 10), Centre(90, 110, 44, 9), Centre(220, 125, 50, 17)};
  EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101), nullptr, LauncherProc, 0), 1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].id, 1006);
  EXPECT_EQ(seen[0].fullscreen, UINT(BST_UNCHECKED));  // the check box toggled itself before the command
  EXPECT_EQ(seen[1].id, 1009);
  EXPECT_EQ(seen[1].english, UINT(BST_UNCHECKED));
  EXPECT_EQ(seen[1].french, UINT(BST_CHECKED));
  EXPECT_EQ(seen[2].id, 1000);

  test_hooks::Frame frame;
  ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
  EXPECT_EQ(frame.width, 282 * 6 / 4);
  EXPECT_EQ(frame.height, 146 * 13 / 8);
  EXPECT_EQ(frame.At(5 * 6 / 4 + 1, 10 * 13 / 8 + 1), 0xFF0AC81Eu);  // the static picture
}

// The bounding box of what is drawn over the face in the first 11 pixel columns of an item (its mark).
RECT MarkBox(const test_hooks::Frame& frame, int x, int y, int cy) {
  const uint32_t face = 0xFFC0C0C0u;
  RECT box = {1 << 20, 1 << 20, -1, -1};
  for (int py = y * 13 / 8; py < (y + cy) * 13 / 8; ++py)
    for (int px = x * 6 / 4; px < x * 6 / 4 + 11; ++px)
      if (frame.At(px, py) != face) {
        box = {std::min(box.left, LONG(px)), std::min(box.top, LONG(py)), std::max(box.right, LONG(px)),
               std::max(box.bottom, LONG(py))};
      }
  return box;
}

TEST_F(DialogTest, RadioButtonsAreDrawnRoundAndCheckBoxesSquare) {
  test_hooks::CapturePresentedFrames(true);
  script = {Centre(220, 125, 50, 17)};
  EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101), nullptr, LauncherProc, 0), 1);
  test_hooks::Frame frame;
  ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
  const uint32_t face = 0xFFC0C0C0u;
  for (int radio : {95, 110}) {  // English (chosen) and Français
    RECT box = MarkBox(frame, 90, radio, 9);
    ASSERT_GT(box.right - box.left, 6) << radio;
    EXPECT_EQ(box.right - box.left, box.bottom - box.top) << radio;
    for (auto [x, y] : {std::pair{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}})
      EXPECT_EQ(frame.At(int(x), int(y)), face) << radio << ": a corner of a round mark shows the face";
    uint32_t centre = frame.At(int(box.left + box.right) / 2, int(box.top + box.bottom) / 2);
    EXPECT_EQ(centre, radio == 95 ? 0xFF000000u : 0xFFFFFFFFu) << radio << ": the dot marks the chosen one";
  }
  RECT box = MarkBox(frame, 10, 95, 10);
  EXPECT_NE(frame.At(int(box.left), int(box.top)), face);  // the check box keeps its square frame
}

// Keys as Windows' dialog manager answers them. Focus starts on Play, the first tab stop; Tab stops at
// the chosen radio button only; Enter sends a focused push button's command and otherwise IDOK (no
// default push button here), so it never toggles the check box; Space presses whatever has the focus.
TEST_F(DialogTest, KeysMoveTheFocusAndAnswerAsWindowsDoes) {
  const std::pair<UINT, UINT> tab = {VK_TAB, 0xFFFF}, enter = {VK_RETURN, 0xFFFF}, space = {VK_SPACE, 0xFFFF},
                              escape = {VK_ESCAPE, 0xFFFF}, fullscreen = Centre(10, 95, 73, 10),
                              french = Centre(90, 110, 44, 9), quit = Centre(160, 125, 50, 17);
  struct Case {
    const char* what;
    std::vector<std::pair<UINT, UINT>> keys;
    INT_PTR result;
    std::vector<int> commands;
    UINT fullscreenAtEnd;
  };
  const Case cases[] = {
      {"Enter at once plays", {enter}, 1, {1000}, BST_CHECKED},
      {"Tab, Escape, Space", {tab, escape, space}, 0, {IDCANCEL, 1002}, BST_CHECKED},
      {"Enter on the clicked check box", {fullscreen, enter, quit}, 0, {1006, IDOK, 1002}, BST_UNCHECKED},
      {"Space on the clicked check box", {fullscreen, space, quit}, 0, {1006, 1006, 1002}, BST_CHECKED},
      {"Enter on a clicked radio button", {french, enter, quit}, 0, {1009, IDOK, 1002}, BST_CHECKED},
      {"Tab to the chosen radio button, Space", {tab, tab, tab, space, quit}, 0, {1008, 1002}, BST_CHECKED},
      {"Tab round past the radio buttons", {tab, tab, tab, tab, enter}, 1, {1000}, BST_CHECKED},
      {"Tab from the check box by the chosen radio button to Play", {fullscreen, tab, tab, enter}, 1, {1006, 1000},
       BST_UNCHECKED},
  };
  for (const Case& c : cases) {
    seen.clear();
    script = c.keys;
    script.push_back(CloseBox);  // ends a dialog that the keys left open (result 5)
    EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101), nullptr, LauncherProc, 0), c.result)
        << c.what;
    DropLeftMessages();
    std::vector<int> ids;
    for (const Seen& s : seen) ids.push_back(s.id);
    EXPECT_EQ(ids, c.commands) << c.what;
    if (!seen.empty()) {
      EXPECT_EQ(seen.back().fullscreen, c.fullscreenAtEnd) << c.what;
    }
  }
}

// The arrows move the focus among the buttons of the focused one's group (from a WS_GROUP control to
// the next), round within it: the picture, Play, Quit and the check box; the two radio buttons; the
// label. A radio button that the arrows reach is chosen, with its command.
TEST_F(DialogTest, ArrowsMoveWithinAGroupAndChooseTheRadioButtonTheyReach) {
  const std::pair<UINT, UINT> tab = {VK_TAB, 0xFFFF}, space = {VK_SPACE, 0xFFFF}, up = {VK_UP, 0xFFFF},
                              down = {VK_DOWN, 0xFFFF}, left = {VK_LEFT, 0xFFFF}, right = {VK_RIGHT, 0xFFFF},
                              quit = Centre(160, 125, 50, 17);
  struct Case {
    const char* what;
    std::vector<std::pair<UINT, UINT>> keys;
    std::vector<int> commands;
    UINT fullscreenAtEnd, frenchAtEnd;
  };
  const Case cases[] = {
      {"Down from Play to Quit", {down, space}, {1002}, BST_CHECKED, BST_UNCHECKED},
      {"Up from Play round past the picture to the check box", {up, space, quit}, {1006, 1002}, BST_UNCHECKED,
       BST_UNCHECKED},
      {"Right and Left between Play and Quit", {right, left, right, space}, {1002}, BST_CHECKED, BST_UNCHECKED},
      {"Down from the chosen English chooses Francais", {tab, tab, tab, down, quit}, {1009, 1002}, BST_CHECKED,
       BST_CHECKED},
      {"Right then Left choose Francais then English", {tab, tab, tab, right, left, quit}, {1009, 1008, 1002},
       BST_CHECKED, BST_UNCHECKED},
      {"Down twice goes round the two radio buttons", {tab, tab, tab, down, down, quit}, {1009, 1008, 1002},
       BST_CHECKED, BST_UNCHECKED},
      {"Up from English chooses Francais, Tab then leaves the group", {tab, tab, tab, up, tab, space},
       {1009, 1000}, BST_CHECKED, BST_CHECKED},
  };
  for (const Case& c : cases) {
    seen.clear();
    script = c.keys;
    script.push_back(CloseBox);
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101), nullptr, LauncherProc, 0);
    DropLeftMessages();
    std::vector<int> ids;
    for (const Seen& s : seen) ids.push_back(s.id);
    EXPECT_EQ(ids, c.commands) << c.what;
    ASSERT_FALSE(seen.empty()) << c.what;
    EXPECT_EQ(seen.back().fullscreen, c.fullscreenAtEnd) << c.what;
    EXPECT_EQ(seen.back().french, c.frenchAtEnd) << c.what;
    EXPECT_NE(seen.back().english, seen.back().french) << c.what << ": one language is chosen";
  }
}

// With a default push button in the template, Enter on the check box (the first tab stop) sends its id
// instead of IDOK.
TEST_F(DialogTest, EnterOnACheckBoxSendsTheDefaultPushButton) {
  static const DialogItemTemplate items[] = {
      {"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 1006, 10, 95, 73, 10, "Fullscreen"},
      {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 1000, 220, 125, 50, 17, "Play"},
      {"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 1002, 160, 125, 50, 17, "Quit"},
  };
  static const DialogTemplate dialog = {WS_POPUP | WS_CAPTION, 0, 0, 282, 146, "Default", "MS Sans Serif", 8,
                                        items, 3};
  static ProgramResource resource[1];
  resource[0] = {RT_DIALOG, 102, &dialog, sizeof dialog};
  RegisterProgramResources(resource, 1);
  script = {{VK_RETURN, 0xFFFF}, CloseBox};
  EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(102), nullptr, LauncherProc, 0), 0);
  DropLeftMessages();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, 1002);
}

TEST_F(DialogTest, TheCloseBoxReachesTheProcedureAndMissingTemplatesFail) {
  script = {};
  struct Closer {
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_INITDIALOG) test_hooks::InjectCloseRequest(dialog);
      return LauncherProc(dialog, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(101), nullptr, Closer::Proc, 0), 5);
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(999), nullptr, LauncherProc, 0), -1);
}

}  // namespace
