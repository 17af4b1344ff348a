// Early ends: the settings file lies plain on disk while the program runs, so every way out that
// does not save it scrambles it again, for the next start to recognise it; and the sound library's
// music thread is stopped first, as the normal end does.
#include "classic/program/early_end.h"

#include <windows.h>

#include <cstdlib>

#include "classic/sound/sound_ops.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file.h"
#include "game/files/settings_scrambler.h"

void RestoreSettingsAtRest() { ScrambleSettingsFile(DataPath(SettingsFileName)); }

void StopBeforeEarlyEnd() {
  StopSound();
  RestoreSettingsAtRest();
}

void EndProgramEarly() {
  StopBeforeEarlyEnd();
  ExitProcess(0);
  std::abort();  // not reached: ExitProcess ends the process
}
