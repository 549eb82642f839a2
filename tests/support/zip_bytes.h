/*
 * Packs files into a zip archive held in memory, so that tests can load bundles without writing to
 * disk.
 */
#pragma once

#include <map>
#include <string>

#include <zip.h>

// The bytes of a bundle that holds the given files, by path, uncompressed.
inline std::string ZipBytes(const std::map<std::string, std::string>& files) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // Closing the archive releases its hold on the buffer; this extra one keeps the bytes readable
  // until the free below.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  for (const auto& [path, content] : files) {
    // The content is not copied, so `files` must stay unchanged until zip_close has written it.
    zip_source_t* file = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, path.c_str(), file, 0), ZIP_CM_STORE,
                             0);
  }
  zip_close(archive);

  zip_stat_t status;
  zip_source_stat(buffer, &status);
  std::string bytes(status.size, '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}
