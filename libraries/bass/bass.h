// The classic edition's sound library, a library of its own: WAV samples with a voice limit, looping
// samples, per-play volume, and module music from an order position.
// C names and the system's calling convention, so that a separately built library serves these calls.
#pragma once
#include <windows.h>

typedef DWORD HSAMPLE;
typedef DWORD HCHANNEL;
typedef DWORD HMUSIC;

#define BASS_VERSION_NUMBER 0x00060001u  // what BASS_GetVersion reports

#define BASS_SAMPLE_LOOP 0x00000004
#define BASS_MUSIC_LOOP BASS_SAMPLE_LOOP
#define BASS_SAMPLE_OVER_VOL 0x00010000
#define BASS_SAMPLE_OVER_POS 0x00020000

// The library's own Windows build marks these as its exports; callers see plain declarations.
#ifndef BASS_API
#define BASS_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

BASS_API DWORD WINAPI BASS_GetVersion(void);
// device -1: the default output. Flags and window are accepted and not used.
BASS_API BOOL WINAPI BASS_Init(int device, DWORD frequency, DWORD flags, HWND window);
BASS_API BOOL WINAPI BASS_Set3DFactors(float distance, float rolloff, float doppler);
BASS_API BOOL WINAPI BASS_Start(void);
BASS_API void WINAPI BASS_Free(void);  // stops everything and frees every handle

// From a file (memory FALSE): a PCM WAV file, 8 or 16 bits, mono or stereo; 0 on failure.
// max: most plays at once; with BASS_SAMPLE_OVER_POS a further play takes over the one furthest along,
// without it the play fails.
BASS_API HSAMPLE WINAPI BASS_SampleLoad(BOOL memory, const void* file, DWORD offset, DWORD length, DWORD max, DWORD flags);
// volume 0..100; frequency -1 and pan -101 keep the defaults; loop -1 keeps the sample's flag.
BASS_API HCHANNEL WINAPI BASS_SamplePlayEx(HSAMPLE sample, DWORD start, int frequency, int volume, int pan, BOOL loop);
// A module (XM, IT, S3M, MOD) read from a file; 0 on failure.
BASS_API HMUSIC WINAPI BASS_MusicLoad(BOOL memory, const void* file, DWORD offset, DWORD length, DWORD flags);
// Starts the module at order position pos, row 0.
BASS_API BOOL WINAPI BASS_MusicPlayEx(HMUSIC music, DWORD pos, int flags, BOOL reset);
// A channel or music handle; volume 0..100 takes effect at once, -1 / -101 leave frequency and pan alone.
BASS_API BOOL WINAPI BASS_ChannelSetAttributes(DWORD handle, int frequency, int volume, int pan);
BASS_API BOOL WINAPI BASS_ChannelStop(DWORD handle);

#ifdef __cplusplus
}
#endif
