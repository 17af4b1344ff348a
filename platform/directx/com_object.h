// Reference counting and interface ids for the layer's COM objects: the object is deleted (through its own
// type) by the Release that drops the last reference. By default an object answers for no other interface.
#pragma once
#include <string.h>

#include <atomic>
#include <win_types.h>

namespace platform {

inline bool SameGuid(const GUID& a, const GUID& b) { return memcmp(&a, &b, sizeof(GUID)) == 0; }

template <typename Derived, typename Interface>
class ComObject : public Interface {
 public:
  HRESULT QueryInterface(REFIID, LPVOID* object) override {
    if (object) *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override {
    ULONG left = --refs;
    if (left == 0) delete static_cast<Derived*>(this);
    return left;
  }

 private:
  std::atomic<ULONG> refs{1};  // sound objects may be counted from a streaming thread as well
};

}  // namespace platform
