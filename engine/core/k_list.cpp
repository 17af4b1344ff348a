// The intrusive list behind the archive registry: appends at the end, unlinks everything when destroyed.
#include "engine/core/k_list.h"

KList::KList() {
  next = this;
  previous = this;
}

KList::~KList() {
  while (next && next != this) {
    KListNode* node = next;
    next = node->next;
    node->next = nullptr;
    node->previous = nullptr;
    --count;
  }
  next = nullptr;
  previous = nullptr;
}

void KList::Append(KListNode* node) {
  node->next = this;
  node->previous = previous;
  previous->next = node;
  previous = node;
  ++count;
}

void KList::Remove(KListNode* node) {
  node->previous->next = node->next;
  node->next->previous = node->previous;
  node->next = nullptr;
  node->previous = nullptr;
  --count;
}
