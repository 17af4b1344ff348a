// The program's resources as data tables (dialog templates, bitmaps, icons) that the layer's resource
// calls look up: on Linux they stand where a Windows program carries its compiled resource script.
#pragma once
#include <windows.h>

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
