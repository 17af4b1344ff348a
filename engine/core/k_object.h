// The engine's root class: every engine object is deleted through its virtual destructor.
#pragma once

class KObject {
 public:
  KObject() = default;
  virtual ~KObject() = default;
};
