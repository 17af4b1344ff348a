// The intrusive list of the engine (the archive registry is one): nodes and the list that links them.
#pragma once
#include <stdint.h>

#include "engine/core/k_object.h"

// A list member: both links are null while the node is in no list; the destructor does not unlink.
class KListNode : public KObject {
 public:
  KListNode() = default;
  ~KListNode() override = default;

  KListNode* next = nullptr;
  KListNode* previous = nullptr;
};

// A circular list that is its own sentinel; it links and unlinks its elements but never deletes them.
class KList : public KListNode {
 public:
  KList();
  ~KList() override;

  void Append(KListNode* node);
  // Unlinks node, which must be in this list.
  void Remove(KListNode* node);
  KListNode* First() const { return next == this ? nullptr : next; }
  // The element after node, or null at the end of the list.
  KListNode* After(const KListNode* node) const { return node->next == this ? nullptr : node->next; }
  int32_t Count() const { return count; }

 private:
  int32_t count = 0;
};
