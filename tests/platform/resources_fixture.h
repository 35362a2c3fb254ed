// Registers a resource for the life of the object.
#pragma once

#include <string>
#include <string_view>

#include "platform/resources/resource_store.h"

// Registers the bytes in its constructor and unregisters the same type and name in its destructor.
// Copying is deleted so that no two objects unregister the same entry.
class ScopedResource {
 public:
  ScopedResource(ResourceType type, std::string_view name, std::string_view bytes) : type_(type), name_(name) {
    RegisterResource(type, name, bytes);
  }
  ~ScopedResource() { UnregisterResource(type_, name_); }
  ScopedResource(const ScopedResource&) = delete;
  ScopedResource& operator=(const ScopedResource&) = delete;

 private:
  ResourceType type_;
  std::string name_;
};
