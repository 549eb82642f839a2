/*
 * Loads a template's JSON once and builds trees from it on demand. Each build uses a fresh
 * TemplateBuilder: a strict one for checking, whose tree is thrown away, and a lenient one for
 * Instantiate, whose tree is planted under the parent.
 */
#include "engine/assets/template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/field_value.h"
#include "engine/assets/template_builder.h"
#include "engine/core/world.h"

namespace Engine {

Template::Template(const AssetSource& source)
    : source(source),
      name(std::filesystem::path(source.Path()).stem().string()),
      document(std::make_unique<nlohmann::ordered_json>(ParseJsonAsset(source))) {}

// Defined here, where the JSON type is complete, because unique_ptr needs that to delete the
// document.
Template::~Template() = default;

void Template::Check() const { TemplateBuilder(/*strict=*/true).Build(*this); }

Ref<Node> Instantiate(const Asset<Template>& blueprint, const Ref<Node>& parent) {
  if (!blueprint) throw AssetError("cannot instantiate a missing template");
  return Node::Plant(TemplateBuilder(/*strict=*/false).Build(*blueprint), parent);
}

Ref<Node> Instantiate(std::string_view template_name, const Ref<Node>& parent) {
  const auto blueprint = PerWorld<Assets>().Get<Template>(template_name);
  if (!blueprint) throw AssetError("there is no template " + std::string(template_name));
  return Instantiate(blueprint, parent);
}

}  // namespace Engine
