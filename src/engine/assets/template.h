#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/assets.h"
#include "engine/core/node.h"

namespace Engine {

// A tree of nodes and components as data. docs/engine.md describes the format.
class Template {
 public:
  static constexpr std::string_view kExtension = ".prefab";

  explicit Template(const AssetSource& source);
  ~Template();

  // The file name without its extension; the top node's name unless it gives another.
  const std::string& Name() const { return name; }

  // Builds the tree once, without running any hook, and throws AssetError with the file and the
  // place of the first unknown component, field, path or asset.
  void Check() const;

 private:
  friend class TemplateBuilder;

  AssetSource source;
  std::string name;
  std::unique_ptr<const nlohmann::ordered_json> document;
};

// A new copy, as the last child of `parent` or of the root. Throws AssetError when the template
// is missing or faulty.
Ref<Node> Instantiate(const Asset<Template>& blueprint, const Ref<Node>& parent = nullptr);
Ref<Node> Instantiate(std::string_view template_name, const Ref<Node>& parent = nullptr);

// A copy of a live subtree: its nodes, and its registered components with their bound fields.
Ref<Node> Clone(const Node& original, const Ref<Node>& parent = nullptr);

}  // namespace Engine
