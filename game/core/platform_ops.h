// The game module's one seam to its platform: every display, file-name, input and sound need of the
// rules goes through these operations, and each edition (or a test double) supplies them.
#pragma once

#include <cstdint>

// An opaque, owned handle to one loaded picture; each edition casts its own picture object to it.
struct PlatformPicture;
using PictureHandle = PlatformPicture*;

// Full path of a file or folder named relative to the program's folder ('/' may stand for the
// separator). The text stays valid until the next call; it never fails.
const char* DataPath(const char* relativeName);

// Loads a picture whose pure-blue pixels later keyed draws leave out. Returns none (nullptr) when it
// cannot be made or read, and shows nothing itself. Device, width and height are for editions that
// need them; the game passes nullptr and either 0 x 0 or the drawn size.
PictureHandle LoadPicture(void* device, const char* name, int width, int height);

// What DrawPicture returns; the game ignores it.
#ifdef QUARVEL_CLASSIC_EDITION
using DrawResult = int32_t;  // a DirectDraw result code in full screen (0: drawn), 1 in a window
#else
using DrawResult = bool;  // always true
#endif

// Copies the width x height rectangle at (sourceX, sourceY) of source to (destX, destY) of the frame
// being built (or of target, in an edition with separate drawing surfaces). Keyed: pure-blue source
// pixels are not drawn. An empty rectangle or a none source draws nothing.
DrawResult DrawPicture(PictureHandle source, PictureHandle target, int sourceX, int sourceY, int destX,
                 int destY, int width, int height, bool keyed);

// Destroys the picture; none does nothing. The caller clears its own variable.
void DeletePicture(PictureHandle picture);

// Shows the frame built since the last call, handles pending window events and paces the loop.
void ShowFrame();

// Tells the user of a failure that stops the current operation, blocking until dismissed; returns 0.
int ReportInternalError(const char* message);

// The frame's input word (bit values in input_flags.h), read once at the start of every frame.
uint32_t ReadInputFlags();

// Sound: effects are addressed by the id their load order gives; volumes are 0..100.
bool LoadEffect(const char* path, int voices);
void PlayEffect(int id, int volume);
void StopEffect(int id);
void LoadMusic();
void StartMusicTrack();
void StopMusic();
void SetMusicVolume(int volume);

// Further operations each edition supplies, beside the ones above; the headers named hold the rest of
// what the game does with them. What the main edition alone supplies is in main_edition_ops.h.

// sound_table.h, beside the sound operations: the volume (0..100) of every loaded effect. An edition
// that gives the volume with each play does nothing here.
void SetEffectsVolume(int volume);
