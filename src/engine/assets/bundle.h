#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace Engine {

// A bundle or an asset cannot be read. The message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A packed archive of assets. Opening it checks every entry, so an open bundle is a whole one.
class Bundle {
 public:
  // Both throw AssetError. A bundle from a file is named after the file.
  static std::shared_ptr<const Bundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<const Bundle> FromBytes(std::string name, std::string bytes);

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  const std::string& Name() const { return name; }
  // In lower case, such as "assets/builds/levels/12.json".
  const std::vector<std::string>& Paths() const { return paths; }

  // The place in `Paths()` of the first asset whose path is `tail` or ends in "/" and `tail`,
  // whatever the case.
  std::optional<size_t> Find(std::string_view tail) const;
  std::string Read(size_t index) const;

 private:
  Bundle(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}
  void Index();
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string name;
  std::string bytes;  // of a bundle that lives in memory
  zip* archive = nullptr;
  std::vector<std::string> paths;
  std::unordered_map<std::string_view, size_t> tails;
};

// Where one asset's bytes are.
struct AssetSource {
  std::shared_ptr<const Bundle> bundle;
  size_t index = 0;

  const std::string& Path() const { return bundle->Paths()[index]; }
  std::string Read() const { return bundle->Read(index); }
};

}  // namespace Engine
