// Reference counting for the layer's DirectDraw and DirectInput objects: the object is deleted (through its
// own type) by the Release that drops the last reference. No Part asks for other interfaces of an object.
#pragma once
#include "win_types.h"

namespace platform {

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
  ULONG refs = 1;
};

}  // namespace platform
