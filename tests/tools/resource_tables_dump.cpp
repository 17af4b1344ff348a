// Prints the resources that the tables generated from a resource script register, in the form that
// resources_same_as_windres.py compares with what windres reads in the same script.
#include <stdio.h>

#include "platform/win32/resources/resources_registry.h"

namespace {

void PrintText(LPCSTR text) {
  if (IS_INTRESOURCE(text)) {
    printf("%u", unsigned(reinterpret_cast<ULONG_PTR>(text)));
    return;
  }
  putchar('"');
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    if (*c < 0x80 && *c != '"' && *c != '\\') putchar(*c);
    else printf("\\%03o", *c);
  putchar('"');
}

}  // namespace

int main() {
  const int types[] = {2, 5, 14};  // bitmaps, dialogs, icon groups
  for (int type : types)
    for (int id = 1; id < 0x8000; ++id) {
      const ProgramResource* r = platform::FindProgramResource(MAKEINTRESOURCEA(type), MAKEINTRESOURCEA(id));
      if (!r) continue;
      printf("RESOURCE %d %d\n", type, id);
      if (type != 5) continue;
      const DialogTemplate& d = *static_cast<const DialogTemplate*>(r->data);
      printf("DIALOG %d, %d, %d, %d STYLE 0x%lx CAPTION ", d.x, d.y, d.cx, d.cy, static_cast<unsigned long>(d.style));
      PrintText(d.caption);
      printf(" FONT %d, ", d.fontSize);
      PrintText(d.fontName);
      putchar('\n');
      for (int i = 0; i < d.itemCount; ++i) {
        const DialogItemTemplate& c = d.items[i];
        printf("CONTROL ");
        PrintText(c.text);
        printf(", %d, \"%s\", 0x%lx, %d, %d, %d, %d\n", c.id, c.className, static_cast<unsigned long>(c.style), c.x,
               c.y, c.cx, c.cy);
      }
    }
  return 0;
}
