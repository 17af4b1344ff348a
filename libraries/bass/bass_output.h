// The seam between the sound library and the system's audio: voices that the system's mixer plays, one
// file per system behind these calls, chosen by the build (bass_output_linux.cpp: the layer's mixer,
// which DirectSound shares; bass_output_windows.cpp: the system's DirectSound). The library's samples,
// channels and module music are written against these calls alone.
#pragma once
#include <stdint.h>

#include <memory>
#include <mutex>
#include <vector>

#include <dsound.h>

namespace bass {

// One voice: sound bytes in a PCM format, a play position, gains; made and deleted through output::.
struct Voice;

namespace output {

// Counted: the first open starts the system's device, the last close stops it.
bool Open();
void Close();
// The rate the mix runs at, in frames per second.
int Rate();
// The formats a voice may have (PCM, 8 or 16 bits, mono or stereo, consistent sizes).
bool IsPlayable(const WAVEFORMATEX& format);

// Held while a voice is read or changed; the output mixes under it. Every call below wants it held.
std::mutex& Mutex();
// A silent voice over the bytes, mixed from now on until deleted; voices may share their bytes.
Voice* NewVoice(std::shared_ptr<std::vector<uint8_t>> bytes, const WAVEFORMATEX& format);
void DeleteVoice(Voice* voice);

// From a frame, at a frequency (0: the format's own), once or looping.
void Play(Voice& voice, double frame, DWORD frequency, bool looping);
void Stop(Voice& voice);
bool IsPlaying(const Voice& voice);
double Position(const Voice& voice);  // in frames
DWORD Length(const Voice& voice);     // in frames
void SetFrequency(Voice& voice, DWORD frequency);
void SetGains(Voice& voice, float left, float right);
// Overwrites size bytes of the voice's own from offset, for a voice that streams (written while it plays).
void Write(Voice& voice, size_t offset, const void* bytes, size_t size);

}  // namespace output
}  // namespace bass
