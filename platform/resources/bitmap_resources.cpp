/*
 * Loads bitmaps and sets of icon images from the resources. A PNG for LoadBitmap is decoded once
 * into a cache keyed by resource name, and the cache is emptied whenever the resource store's
 * generation changes. Each call returns a new BitmapObject over a copy of the cached pixels. Icon
 * images are decoded on every call and are not cached.
 */
#include "platform/resources/bitmap_resources.h"

#include <map>
#include <utility>

#include "platform/gdi/gdi_object.h"
#include "platform/resources/resource_store.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48};

using DecodedImages = std::map<std::string, SurfacePtr>;

// Decoded once, and again after resources change.
DecodedImages& Cache() {
  // Allocated on the heap and never freed, so the cache outlives static destruction.
  static auto* cache = new DecodedImages;
  // The generation is checked on every access, so decodes from older resources are dropped before
  // use.
  static std::uint64_t generation = ResourceStoreGeneration();
  if (generation != ResourceStoreGeneration()) {
    cache->clear();
    generation = ResourceStoreGeneration();
  }
  return *cache;
}

const ResourceBytes* FindBitmap(std::string_view name, std::string* error) {
  const ResourceBytes* resource = FindResource(ResourceType::Bitmap, name);
  if (!resource && error) *error = "no bitmap " + std::string(name);
  return resource;
}

}  // namespace

HBITMAP LoadBitmap(std::string_view name, std::string* error) {
  const ResourceBytes* resource = FindBitmap(name, error);
  if (!resource) return nullptr;
  auto it = Cache().find(resource->name);
  if (it == Cache().end()) {
    std::string problem;
    SurfacePtr pixels = DecodePng(resource->bytes, &problem);
    if (!pixels) {
      if (error) *error = "bitmap " + resource->name + ": " + problem;
      return nullptr;
    }
    // Keyed by the found resource's name rather than by the spelling that was asked for.
    it = Cache().emplace(resource->name, std::move(pixels)).first;
  }
  SurfacePtr copy = CopyImageSurface(it->second.get());
  if (!copy) {
    if (error) *error = "no memory for bitmap " + resource->name;
    return nullptr;
  }
  return new BitmapObject(std::move(copy));
}

std::vector<SurfacePtr> LoadIconImages(std::string_view name, std::string* error) {
  std::vector<SurfacePtr> images;
  std::string problem;
  // The sizes ascend, so the images come out smallest first, and missing sizes are skipped.
  // `problem` keeps the last decode failure, which is reported only when no image loaded at all.
  for (int size : kIconSizes) {
    const ResourceBytes* resource = FindResource(ResourceType::Bitmap, std::string(name) + "_" + std::to_string(size));
    if (!resource) continue;
    if (SurfacePtr image = DecodePngWithAlpha(resource->bytes, &problem)) images.push_back(std::move(image));
  }
  if (images.empty() && error)
    *error = "no icon " + std::string(name) + (problem.empty() ? "" : ": " + problem);
  return images;
}
