/* The one assertion the library checks share: says which condition failed and ends the program. */
#ifndef WINDOWS_LIBRARY_CHECK_H
#define WINDOWS_LIBRARY_CHECK_H
#include <stdio.h>
#include <stdlib.h>

#define CHECK(condition)                                                        \
  do {                                                                          \
    if (!(condition)) {                                                         \
      fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition); \
      exit(1);                                                                  \
    }                                                                           \
  } while (0)
#endif
