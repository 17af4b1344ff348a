/* Builds a one-note four-channel module in memory, loads it with DUMB and renders it: the note sounds. */
#include <string.h>
#include <dumb.h>
#include "check.h"

/* Offsets of the four-channel module layout: 20 name bytes, then 31 sample headers of 30 bytes (20
   + 930 = 950), the order count, the signature at 1080 and pattern 0 at 1084, 64 rows of 4
   channels of 4 bytes. */
enum {
  kSampleHeaders = 20,
  kSampleBytes = 64,
  kOrderCount = 950,
  kSignature = 1080,
  kPattern = 1084,
  kPatternBytes = 64 * 4 * 4,
  kModuleBytes = kPattern + kPatternBytes + kSampleBytes,
  kFrames = 4096
};

/* Module words are big-endian. */
static void PutWord(unsigned char *at, int value) {
  at[0] = (unsigned char)(value >> 8);
  at[1] = (unsigned char)value;
}

/* Sample 1 is a looped square wave; row 0 of channel 0 plays it at period 428. */
static void BuildModule(unsigned char *module) {
  memset(module, 0, kModuleBytes);
  unsigned char *sample = module + kSampleHeaders;
  /* Length and loop length count two-byte words, so 32 covers all 64 bytes; the loop start stays
     0, so the loop is the whole sample. Offset 25 is the volume, 64 the loudest. */
  PutWord(sample + 22, kSampleBytes / 2);
  sample[25] = 64;
  PutWord(sample + 28, kSampleBytes / 2);
  /* The other 30 samples are empty with loop length 1, the format's mark for no loop. */
  for (int i = 1; i < 31; ++i) PutWord(module + kSampleHeaders + i * 30 + 28, 1);
  /* One order, playing pattern 0 since the order table stays zero; 127 fills the restart byte. */
  module[kOrderCount] = 1;
  module[kOrderCount + 1] = 127;
  memcpy(module + kSignature, "M.K.", 4);
  unsigned char *note = module + kPattern;
  /* Period 0x1AC is the 428; sample number 1 sits in the high nibble of byte 2. */
  note[0] = 0x01;
  note[1] = 0xAC;
  note[2] = 0x10;
  /* Signed bytes +100 then -100, half each: one square period that the loop repeats. */
  for (int i = 0; i < kSampleBytes; ++i)
    module[kPattern + kPatternBytes + i] = (unsigned char)(i < kSampleBytes / 2 ? 100 : -100);
}

int main(void) {
  static unsigned char module[kModuleBytes];
  BuildModule(module);
  DUMBFILE *file = dumbfile_open_memory((const char *)module, kModuleBytes);
  CHECK(file != NULL);
  DUH *duh = dumb_read_mod(file);
  dumbfile_close(file);
  CHECK(duh != NULL);
  /* Two output channels, from the start of the module. */
  DUH_SIGRENDERER *renderer = duh_start_sigrenderer(duh, 0, 2, 0);
  CHECK(renderer != NULL);
  static short frames[kFrames * 2];
  /* Signed 16-bit output at 44100 frames a second: the step is given in 65536ths of a sample. */
  CHECK(duh_render(renderer, 16, 0, 1.0f, 65536.0f / 44100.0f, kFrames, frames) == kFrames);
  int loudest = 0;
  for (int i = 0; i < kFrames * 2; ++i) loudest = abs(frames[i]) > loudest ? abs(frames[i]) : loudest;
  CHECK(loudest > 1000);
  duh_end_sigrenderer(renderer);
  unload_duh(duh);
  dumb_exit();
  puts("libdumb: ok");
  return 0;
}
