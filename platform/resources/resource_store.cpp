/*
 * Keeps every registered resource in one map keyed by type and normalized name. Each entry lives
 * on the heap, so the ResourceBytes that FindResource hands out keeps its address while other keys
 * come and go. Each register or unregister call bumps a generation counter that cached parses
 * compare against.
 */
#include "platform/resources/resource_store.h"

#include <map>
#include <memory>
#include <utility>

namespace {

struct Entry {
  ResourceBytes resource;
  std::string owned;  // the bytes of a resource registered at run time
};

using Store = std::map<std::pair<ResourceType, std::string>, std::unique_ptr<Entry>>;

// Filled during static initialisation, so it is made on first use.
Store& TheStore() {
  // Allocated and never deleted, so the map outlives any other static that registers into it or
  // reads from it.
  static auto* store = new Store;
  return *store;
}

std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

}  // namespace

bool RegisterEmbeddedResources(std::span<const EmbeddedResource> resources) {
  for (const EmbeddedResource& r : resources) {
    const std::string name = NormalizeResourceName(r.name);
    auto entry = std::make_unique<Entry>();
    // Views the static data in place; the entry's owned string stays empty.
    entry->resource = {r.type, name, std::string_view(reinterpret_cast<const char*>(r.data), r.size)};
    TheStore()[{r.type, name}] = std::move(entry);
  }
  ++Generation();
  return true;
}

void RegisterResource(ResourceType type, std::string_view name, std::string_view bytes) {
  const std::string key = NormalizeResourceName(name);
  auto entry = std::make_unique<Entry>();
  entry->owned = std::string(bytes);
  // The view points into the entry's own string, which stays put because the entry itself is never
  // moved once allocated.
  entry->resource = {type, key, entry->owned};
  TheStore()[{type, key}] = std::move(entry);
  ++Generation();
}

bool UnregisterResource(ResourceType type, std::string_view name) {
  // Bumped even when no such resource existed.
  ++Generation();
  return TheStore().erase({type, NormalizeResourceName(name)}) > 0;
}

std::uint64_t ResourceStoreGeneration() { return Generation(); }

const ResourceBytes* FindResource(ResourceType type, std::string_view name) {
  auto it = TheStore().find({type, NormalizeResourceName(name)});
  return it == TheStore().end() ? nullptr : &it->second->resource;
}
