// The class library's wrappers of one kind of handle: attached ones (owned by whoever attached them) and
// temporary ones made on request (owned here).
#pragma once

#include <memory>
#include <unordered_map>

template <typename Handle, typename Wrapper>
struct WrapperMaps {
  std::unordered_map<Handle, Wrapper*> attached;
  std::unordered_map<Handle, std::unique_ptr<Wrapper>> temporary;

  // Drops both wrappers of a handle that died; the attached one lives on with its `field` cleared.
  void Forget(Handle handle, Handle Wrapper::*field) {
    if (auto it = attached.find(handle); it != attached.end()) {
      it->second->*field = nullptr;
      attached.erase(it);
    }
    temporary.erase(handle);
  }
};
