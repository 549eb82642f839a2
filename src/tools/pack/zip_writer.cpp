/*
 * Collects the entries in libzip, which writes the file when zip_close() is called; an exception
 * before that drops them through zip_discard(). Entries go in by the order of the map's keys and
 * with a fixed date, which keeps the output repeatable.
 */
#include "tools/pack/zip_writer.h"

#include <memory>

#include <zip.h>

#include "tools/pack/source_file.h"

namespace Pack {
namespace {

// 1 January 1980, the earliest date that a zip can hold.
constexpr zip_uint16_t kEntryDate = 1 << 5 | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

bool Add(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The 0 leaves the bytes with the caller, uncopied, so they must outlive zip_close().
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // Only a successful add takes the source over.
    zip_source_free(source);
    return false;
  }
  const bool compressed_already = name.ends_with(".png") || name.ends_with(".mp3");
  const zip_int32_t method = compressed_already ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
         zip_file_set_dostime(archive, index, 0, kEntryDate, 0) == 0;
}

}  // namespace

void WriteZip(const std::filesystem::path& path, const ZipEntries& entries) {
  std::filesystem::create_directories(path.parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) throw ContentError(path, "cannot be written");
  for (const auto& [name, bytes] : entries) {
    if (!Add(archive.get(), name, bytes)) throw ContentError(path, zip_strerror(archive.get()));
  }
  // A failed close leaves the archive open, so its error text can still be read before the pointer
  // discards it.
  if (zip_close(archive.get()) != 0) throw ContentError(path, zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // closing it has freed it
}

}  // namespace Pack
