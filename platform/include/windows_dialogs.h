// Modal dialogs from templates, their buttons, and the program's resources compiled in as data tables
// (dialog templates, bitmaps, icons) that the resource calls look up.
#pragma once
#include "win_types.h"
#include "wingdi_bitmaps.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#ifndef WS_GROUP
#define WS_GROUP 0x00020000L
#endif
#ifndef WS_TABSTOP
#define WS_TABSTOP 0x00010000L
#endif
#define DS_SETFONT 0x00000040L
#define DS_MODALFRAME 0x00000080L

// Control styles (the low bits name the kind of button or static).
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_TYPEMASK 0x0000000FL
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_BITMAP 0x0000000EL
#define SS_TYPEMASK 0x0000001FL

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_CLICK 0x00F5
#define BN_CLICKED 0

#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)

// One control of a dialog template; positions and sizes in dialog units.
typedef struct tagDialogItemTemplate {
  LPCSTR className;  // "BUTTON" or "STATIC"
  DWORD style;       // WS_* | BS_* or SS_*
  int id;            // -1: none
  short x, y, cx, cy;
  LPCSTR text;       // caption; for SS_BITMAP the bitmap resource as MAKEINTRESOURCE(id)
} DialogItemTemplate;

// A dialog template. Dialog units become pixels with the base units of the dialog font (6, 13):
// px = x * 6 / 4, py = y * 13 / 8.
typedef struct tagDialogTemplate {
  DWORD style;
  short x, y, cx, cy;  // client area
  LPCSTR caption;
  LPCSTR fontName;
  WORD fontSize;
  const DialogItemTemplate* items;
  int itemCount;
} DialogTemplate;

// One resource of the program: type RT_DIALOG with data -> DialogTemplate; RT_BITMAP with the bytes
// of a BMP file; RT_GROUP_ICON with the bytes of a BMP file of the largest icon image.
typedef struct tagProgramResource {
  LPCSTR type;
  int id;
  const void* data;
  size_t size;
} ProgramResource;

// Called by the program before it asks for any resource; the table must outlive its use. An entry of a
// type and id already registered replaces the earlier one.
void RegisterProgramResources(const ProgramResource* resources, int count);

// Runs the dialog until EndDialog and returns the value given to it, or -1 when it cannot be shown.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
#define DialogBoxA(instance, templateName, owner, proc) DialogBoxParamA(instance, templateName, owner, proc, 0)
BOOL EndDialog(HWND dialog, INT_PTR result);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
