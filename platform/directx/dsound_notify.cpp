// The position-notification interface of a DirectSound buffer: a counted object that forwards to its buffer.
#include <atomic>
#include <cstring>

#include "directx/dsound_buffer.h"

namespace platform {
namespace {

// Each notify object holds one reference on its buffer for its whole life, taken here and dropped
// in the destructor, so the buffer outlives every notify interface handed out for it.
class SoundNotify final : public IDirectSoundNotify {
 public:
  explicit SoundNotify(SoundBuffer* owner) : owner(owner) { owner->AddRef(); }

  HRESULT QueryInterface(REFIID iid, LPVOID* object) override {
    if (!object) return E_POINTER;
    // Only the notify interface is answered here; every other IID, IUnknown included, goes to the
    // buffer, so a query through this object can return the buffer itself.
    if (std::memcmp(&iid, &IID_IDirectSoundNotify, sizeof(IID)) == 0) {
      AddRef();
      *object = static_cast<IDirectSoundNotify*>(this);
      return S_OK;
    }
    return owner->QueryInterface(iid, object);
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override {
    ULONG left = --references;
    if (left == 0) delete this;
    return left;
  }
  HRESULT SetNotificationPositions(DWORD count, LPCDSBPOSITIONNOTIFY positions) override {
    return owner->SetNotifications(count, positions);
  }

 private:
  // Private, so only Release can destroy the object.
  ~SoundNotify() { owner->Release(); }

  std::atomic<ULONG> references{1};
  SoundBuffer* owner;
};

}  // namespace

// The new object starts at one reference, which the caller owns and must Release.
IDirectSoundNotify* MakeSoundNotify(SoundBuffer* owner) { return new SoundNotify(owner); }

}  // namespace platform
