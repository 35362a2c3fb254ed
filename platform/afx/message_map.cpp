/*
 * Looks up message-map entries by walking a class's table, then its base's, and so on, returning
 * the first match, so a derived class's entry hides a base entry for the same message or command.
 */
#include "platform/afx/message_map.h"

namespace {

template <typename Match>
const AFX_MSGMAP_ENTRY* Find(const AFX_MSGMAP* map, Match match) {
  for (; map; map = map->base ? map->base() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->handler; ++entry) {
      if (match(*entry)) return entry;
    }
  }
  return nullptr;
}

}  // namespace

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message) {
  return Find(map, [message](const AFX_MSGMAP_ENTRY& entry) {
    // A registered entry compares against the id its pointer holds at lookup time.
    return entry.registered ? *entry.registered == message : entry.message == message;
  });
}

const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* map, UINT id, UINT code) {
  return Find(map, [id, code](const AFX_MSGMAP_ENTRY& entry) {
    return !entry.registered && entry.message == WM_COMMAND && entry.code == code && id >= entry.first_id &&
           id <= entry.last_id;
  });
}
