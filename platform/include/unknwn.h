// IUnknown: the base of every COM interface of the layer; objects count references and die in Release.
#pragma once
#include "win_types.h"

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID iid, LPVOID* object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;  // objects die through Release only
};
typedef IUnknown* LPUNKNOWN;
