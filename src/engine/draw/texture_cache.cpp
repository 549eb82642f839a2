/*
 * Keeps textures for sprites, keyed by sprite and then by form. Find picks the form from the size
 * on screen and makes the copy if it is not there yet; TargetFor sets up an entry that is drawn
 * into instead. Both stamp the copy with the current frame, and EndFrame uses these stamps to
 * release what has lain idle.
 */
#include "engine/draw/texture_cache.h"

#include "engine/core/world.h"
#include "engine/draw/pixel_filters.h"
#include "platform/host.h"

namespace Engine {
namespace {

constexpr int kDecodedFrames = 30;
// Smaller copies free little, and the frames of a flip book would be made again and again.
constexpr size_t kWorthReleasingEarly = 512 << 10;
constexpr size_t kTooLargeToKeepDecoded = 4 << 20;
constexpr int kMostHalvings = 3;
// Bilinear filtering skips texels, and so shimmers, at about half size.
constexpr float kSmallestScale = 0.55f;
// Magnified further, the padding's soft edge would be seen as a blur.
constexpr float kLargestPaddedScale = 3;

size_t BytesOf(int width, int height) { return sizeof(Platform::Rgba) * width * height; }

}  // namespace

TextureCache::Found TextureCache::Find(const Sprite& sprite, const Request& request) {
  Entry& entry = entries[&sprite];
  if (!entry.sprite) {
    entry.sprite = sprite.shared_from_this();
    // Decoding now fills in texels and touches_edge, on which the choice of form below depends.
    Decoded(entry);
  }
  Form form;
  if (!entry.is_target) {
    const Vec2 scales = request.screen_size / entry.texels;
    // The axis shown larger decides, so that it keeps its detail. A picture 400 texels wide shown
    // at 100 pixels has scale 0.25, and two halvings bring it to 1.
    float scale = std::max(scales.x, scales.y);
    for (; scale < kSmallestScale && form.halvings < kMostHalvings; scale *= 2) ++form.halvings;
    // Triangles have hard edges, so a turned picture must fade out inside its texture.
    form.padded = request.turned && entry.touches_edge && scale < kLargestPaddedScale;
    form.gray = request.gray;
  }
  auto copy = entry.copies.find(form);
  if (copy == entry.copies.end()) copy = entry.copies.emplace(form, MakeCopy(entry, form)).first;
  copy->second.last_used = frame;
  return copy->second.found;
}

Platform::Texture& TextureCache::TargetFor(const Sprite& sprite) {
  Entry& entry = entries[&sprite];
  if (!entry.is_target) {
    const glm::ivec2 size = sprite.size();
    entry = {.sprite = sprite.shared_from_this(), .is_target = true};
    // The default form is the one Find looks up for a target, so both reach the same copy.
    Copy& copy = entry.copies[{}];
    copy.texture = GetHost().graphics().MakeTarget(size.x, size.y);
    copy.found = {copy.texture.get(), Platform::Blend::kPremultiplied};
    copy.bytes = BytesOf(size.x, size.y);
  }
  Copy& copy = entry.copies.at({});
  copy.last_used = frame;
  return *copy.texture;
}

Platform::Pixels& TextureCache::Decoded(Entry& entry) {
  if (!entry.decoded) {
    entry.decoded = entry.sprite->ReadPixels();
    // A picture without data becomes a single pixel, so that Find never divides by zero texels.
    if (entry.decoded->data.empty()) entry.decoded.emplace(1, 1);
    entry.texels = {entry.decoded->width, entry.decoded->height};
    entry.touches_edge = PixelFilters::TouchesEdge(*entry.decoded);
  }
  entry.decoded_at = frame;
  return *entry.decoded;
}

TextureCache::Copy TextureCache::MakeCopy(Entry& entry, const Form& form) {
  Platform::Pixels& decoded = Decoded(entry);
  // A large picture copied at full size gives up its decoded pixels. After a halved copy they
  // stay, since a larger copy may be wanted next.
  const bool keep =
      BytesOf(decoded.width, decoded.height) < kTooLargeToKeepDecoded || form.halvings > 0;
  Platform::Pixels pixels = keep ? Platform::Pixels(decoded) : std::move(decoded);
  // The pixels have been moved out, and an optional that still held the remains would pass for
  // decoded.
  if (!keep) entry.decoded.reset();
  // Halving comes before padding, so that the padding keeps its full width in the finished
  // texture.
  for (int i = 0; i < form.halvings; ++i) pixels = PixelFilters::Halved(pixels);
  if (form.padded) pixels = PixelFilters::Padded(pixels);
  if (form.gray) PixelFilters::Gray(pixels);
  const bool opaque = PixelFilters::IsOpaque(pixels);
  if (!opaque) PixelFilters::Bleed(pixels);

  Copy copy{.texture = GetHost().graphics().MakeTexture(pixels),
            .bytes = BytesOf(pixels.width, pixels.height)};
  copy.found = {copy.texture.get(), opaque ? Platform::Blend::kOpaque : Platform::Blend::kAlpha};
  // Half a texel, as a fraction of the finished texture's size.
  if (form.padded) copy.found.inset = 0.5f / Vec2(pixels.width, pixels.height);
  return copy;
}

void TextureCache::EndFrame() {
  ReleaseIdle(kIdleFrames, 0);
  // Tries 300 idle frames, then 150, 75 and so on down to 1, stopping once within the budget. It
  // never reaches 0, so copies used in this frame survive.
  for (int idle = kIdleFrames / 2; idle > 0 && Bytes() > kBudgetBytes; idle /= 2) {
    ReleaseIdle(idle, kWorthReleasingEarly);
  }
  ++frame;
}

void TextureCache::ReleaseIdle(int idle_frames, size_t least_bytes) {
  for (auto& [sprite, entry] : entries) {
    std::erase_if(entry.copies, [&](const auto& copy) {
      return frame - copy.second.last_used >= idle_frames && copy.second.bytes >= least_bytes;
    });
    if (frame - entry.decoded_at >= kDecodedFrames) entry.decoded.reset();
  }
  // Dropping the entry also lets go of its sprite.
  std::erase_if(entries, [](const auto& entry) { return entry.second.copies.empty(); });
}

size_t TextureCache::Bytes() const {
  size_t bytes = 0;
  for (const auto& [sprite, entry] : entries) {
    if (entry.decoded) bytes += BytesOf(entry.decoded->width, entry.decoded->height);
    for (const auto& [form, copy] : entry.copies) bytes += copy.bytes;
  }
  return bytes;
}

}  // namespace Engine
