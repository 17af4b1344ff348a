// The classic edition's sound over the sound library: effects with a voice limit and per-play
// volume, the music module started at a tune's order, and the fade at a stage end.
#pragma once

#include <windows.h>

struct ClassicSampleSlot {
  int voices;
  DWORD sample;   // 0: none
  DWORD channel;  // the latest play, 0 before the first
};

extern ClassicSampleSlot ClassicSampleSlots[];
extern DWORD MusicHandle;  // 0 when the module did not load
extern float MusicFadeLevel;

// The library's start-up; false for another library version or a failed start. With sound already
// switched off there is nothing to start.
bool StartSound(HWND window);
void StopSound();

// The module "quarvel.xm" of the folder (its full path with the trailing separator). Always true.
bool LoadMusic(const char* folder);
void LoadMusicFile(const char* path);

// One step of the fade: the music at MusicFadeLevel, which then drops by step and stops at 0.
void FadeMusic(float step);

void ResetClassicSound();
