/*
 * Reads assets out of zip archives through libzip. Open and FromBytes both end in Index, which
 * unpacks each entry once as a check and then maps every tail of every path to its entry. Find
 * looks names up in that map, and Read unpacks an entry afresh on each call. Failures leave as
 * AssetError.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <zip.h>

namespace Engine {
namespace {

// Far above any real asset; keeps a hostile archive from unpacking without end.
constexpr size_t kLargestAsset = 64 << 20;

// Changes only ASCII letters, whatever the locale. Paths and searched names both pass through
// here, so they compare alike.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

// Whether the entry is whole. Without `content` it is only checked, which is far cheaper.
bool Unpack(zip_t* archive, size_t index, std::string* content) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                &zip_fclose);
  if (!file) return false;
  size_t total = 0;
  std::array<char, 1 << 16> chunk;
  // The checksum is compared by the read that meets the end.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    // A negative count is a read error. The limit applies to the bytes really unpacked, not to a
    // size the archive states, and exactly 64 MiB still passes.
    if (count < 0 || (total += count) > kLargestAsset) return false;
    if (content) content->append(chunk.data(), static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

std::shared_ptr<const Bundle> Bundle::Open(const std::filesystem::path& file) {
  std::shared_ptr<Bundle> bundle(new Bundle(file.filename().string(), {}));
  int error = 0;
  bundle->archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  // Only a missing file is told apart here. Any other failure leaves the archive null, and Index
  // reports it.
  if (error == ZIP_ER_NOENT) throw AssetError("the bundle " + file.string() + " is missing");
  bundle->Index();
  return bundle;
}

std::shared_ptr<const Bundle> Bundle::FromBytes(std::string name, std::string bytes) {
  // The bytes move into the bundle first, because the zip source reads them in place and does not
  // copy them.
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(name), std::move(bytes)));
  zip_source_t* source =
      zip_source_buffer_create(bundle->bytes.data(), bundle->bytes.size(), 0, nullptr);
  // No bytes at all would pass for an empty archive.
  if (source && !bundle->bytes.empty()) {
    bundle->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  }
  // A successful open takes over the source; otherwise it still belongs to this function.
  if (!bundle->archive) zip_source_free(source);
  bundle->Index();
  return bundle;
}

Bundle::~Bundle() {
  // Closes without writing. It runs before the members are destroyed, so `bytes` is still there
  // for an archive in memory.
  if (archive) zip_discard(archive);
}

std::optional<size_t> Bundle::Find(std::string_view tail) const {
  const auto found = tails.find(Lower(tail));
  return found == tails.end() ? std::nullopt : std::optional(found->second);
}

std::string Bundle::Read(size_t index) const {
  std::string content;
  if (!Unpack(archive, index, &content)) Fail("cannot read " + paths.at(index));
  return content;
}

void Bundle::Index() {
  if (!archive) Fail("not an archive");
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* path = zip_get_name(archive, i, 0);
    if (!path) Fail("an entry has no name");
    paths.push_back(Lower(path));
    if (!Unpack(archive, i, nullptr)) Fail("cannot read " + paths.back());
  }
  // Has to wait until `paths` is complete: the tails are views into its strings, and a growing
  // vector could move them.
  for (size_t i = 0; i < paths.size(); ++i) {
    std::string_view tail = paths[i];
    tails.emplace(tail, i);
    for (size_t slash; (slash = tail.find('/')) != tail.npos;) {
      tail.remove_prefix(slash + 1);
      // "a/b/c.json" is also entered as "b/c.json" and "c.json". Since emplace keeps an existing
      // key, the first entry wins when two share a tail.
      tails.emplace(tail, i);
    }
  }
}

void Bundle::Fail(std::string_view reason) const {
  throw AssetError(fmt::format("the bundle {} is damaged: {}", name, reason));
}

}  // namespace Engine
