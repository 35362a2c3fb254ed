// The program's resources: bytes keyed by (type, name), compiled into the executable by the resources
// library and registered before main; tests add their own at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/resources/resource_key.h"

struct ResourceBytes {
  ResourceType type;
  std::string name;
  std::string_view bytes;
};

// One compiled-in resource: the generated table points at static data.
struct EmbeddedResource {
  ResourceType type;
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

// Registers static data (no copy); returns true so it can initialise a static.
bool RegisterEmbeddedResources(std::span<const EmbeddedResource> resources);
// Registers a copy of `bytes`, replacing any resource with the same key.
void RegisterResource(ResourceType type, std::string_view name, std::string_view bytes);
// Removes one resource; true when it existed.
bool UnregisterResource(ResourceType type, std::string_view name);

// Changes whenever a resource is registered or removed, so parsed and decoded copies can be renewed.
std::uint64_t ResourceStoreGeneration();

// Null when no such resource exists. The pointer stays valid until that key is registered again or removed.
const ResourceBytes* FindResource(ResourceType type, std::string_view name);
