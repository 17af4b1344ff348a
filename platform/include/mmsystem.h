// Windows multimedia: the millisecond timer and the joystick calls, on SDL joysticks.
#pragma once
#include "win_types.h"

#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_INVALPARAM 11
#define TIMERR_NOERROR 0
#define JOYERR_NOERROR 0
#define JOYERR_PARMS 165
#define JOYERR_NOCANDO 166
#define JOYERR_UNPLUGGED 167
#define JOYSTICKID1 0
#define JOYSTICKID2 1

// The JOY_RETURN* values are single distinct bits that combine by OR into JOYINFOEX::dwFlags.
// JOY_RETURNALL (0xFF) is the OR of all eight, from 0x01 through 0x80.
#define JOY_RETURNX 0x00000001
#define JOY_RETURNY 0x00000002
#define JOY_RETURNZ 0x00000004
#define JOY_RETURNR 0x00000008
#define JOY_RETURNU 0x00000010
#define JOY_RETURNV 0x00000020
#define JOY_RETURNPOV 0x00000040
#define JOY_RETURNBUTTONS 0x00000080
#define JOY_RETURNALL 0x000000FF

// One bit per button in JOYINFO::wButtons: with buttons 1 and 3 held, the value is 0x0001 | 0x0004
// = 0x0005.
#define JOY_BUTTON1 0x0001
#define JOY_BUTTON2 0x0002
#define JOY_BUTTON3 0x0004
#define JOY_BUTTON4 0x0008

typedef struct joyinfo_tag {
  UINT wXpos;
  UINT wYpos;
  UINT wZpos;
  UINT wButtons;
} JOYINFO, *LPJOYINFO;

typedef struct joyinfoex_tag {
  // Windows callers set dwSize to sizeof(JOYINFOEX) and dwFlags to the JOY_RETURN* bits for the
  // fields they want filled.
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwXpos;
  DWORD dwYpos;
  DWORD dwZpos;
  DWORD dwRpos;
  DWORD dwUpos;
  DWORD dwVpos;
  DWORD dwButtons;
  DWORD dwButtonNumber;
  DWORD dwPOV;
  DWORD dwReserved1;
  DWORD dwReserved2;
} JOYINFOEX, *LPJOYINFOEX;

// The millisecond count is 32 bits, so it wraps after 2^32 ms, about 49.7 days. The difference of
// two readings, taken as DWORD, still comes out right across the wrap.
DWORD timeGetTime(void);
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);
UINT joyGetNumDevs(void);
MMRESULT joySetCapture(HWND window, UINT joystickId, UINT period, BOOL changed);
MMRESULT joyReleaseCapture(UINT joystickId);
MMRESULT joyGetPos(UINT joystickId, LPJOYINFO info);
MMRESULT joyGetPosEx(UINT joystickId, LPJOYINFOEX info);
