/* A program that calls a function Windows 8 brought (CreateFile2): the import check must refuse it. */
#define _WIN32_WINNT 0x0602
#include <windows.h>

int main(void) {
  HANDLE file = CreateFile2(L"windows8_call.exe", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, NULL);
  return file == INVALID_HANDLE_VALUE;
}
