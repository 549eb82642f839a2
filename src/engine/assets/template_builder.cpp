/*
 * Builds a node tree from a template in two phases. Expand and Describe walk the JSON recursively,
 * through nested templates, children and overrides, creating nodes and components and setting node
 * properties at once. Component fields are queued in pending_fields and set by Build after the
 * walk, when the whole tree exists. The queue and the nesting count are not reset, so each build
 * needs its own builder.
 */
#include "engine/assets/template_builder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/assets/node_properties.h"
#include "engine/core/component_registry.h"

namespace Engine {
namespace {

constexpr int kDeepestNesting = 16;

// A nested template may have put the component there already; then its fields are overridden.
Component& FindOrAttach(Node& node, std::string_view type) {
  // Made first to learn the type behind the name; it is discarded when the node already has a
  // component of exactly that type.
  auto made = ComponentRegistry::Make(type);
  if (!made) throw AssetError("unknown component " + std::string(type));
  const Component& wanted = *made;
  for (const auto& existing : node.ComponentList()) {
    Component& candidate = *existing;
    if (typeid(candidate) == typeid(wanted)) return candidate;
  }
  return node.Attach(std::move(made));
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const Template& blueprint) {
  auto top = std::make_unique<Node>("");
  Expand(blueprint, *top);
  for (const PendingFields& pending : pending_fields) SetFields(pending);
  return top;
}

void TemplateBuilder::Expand(const Template& blueprint, Node& node) {
  // The outermost template counts as 1, so the seventeenth level throws. This is what ends a
  // template that leads back to itself.
  if (++nesting > kDeepestNesting) throw AssetError("a template nests itself");
  // An empty name marks a node that is not yet named. On the top node the outer template comes
  // first, so a nested one finds the name taken.
  if (node.Name().empty()) node.SetName(blueprint.name);
  ReadingAt([&] { return blueprint.source.Path(); },
            [&] {
              Describe(*blueprint.document, node, {&blueprint, &node});
            });
  --nesting;
}

void TemplateBuilder::Describe(const nlohmann::ordered_json& description, Node& node, File file) {
  const FieldValue::Context context = ContextOf(node, file);
  const auto members = FieldValue(description, context).AsMembers();
  // The nested template goes first wherever it is written: the rest is laid over it.
  for (const auto& [key, value] : members) {
    if (key == "template") Nest(value, node, file);
  }
  for (const auto& member : members) {
    const std::string_view key = member.first;
    const FieldValue& value = member.second;
    if (key == "components") {
      AddComponents(value, node, file);
    } else if (key == "overrides") {
      Override(value, node, file);
    } else if (key == "children") {
      for (const FieldValue& child : value.AsList()) {
        Node& made = *Node::Create("", node);
        // The name is asked for only when an error passes, so it can be one that Describe has set
        // by then.
        ReadingAt([&] { return made.Name(); }, [&] { Describe(child.json(), made, file); });
      }
    } else if (key != "template") {
      ReadingAt([&] { return key; }, [&] { ReadNodeProperty(key, value, node); });
    }
  }
}

void TemplateBuilder::Nest(const FieldValue& name, Node& node, File file) {
  const auto nested =
      PerWorld<Assets>().TryGet<Template>(name.AsString(), file.blueprint->source.bundle);
  if (!nested) name.Expected("the name of a template");
  Expand(*nested, node);
}

void TemplateBuilder::AddComponents(const FieldValue& components, Node& node, File file) {
  for (const auto& [type, values] : components.AsMembers()) {
    // A component that both a nested and an outer template describe is queued twice, nested first,
    // so the outer values win.
    pending_fields.push_back({&FindOrAttach(node, type), type, &values.json(), file});
  }
}

void TemplateBuilder::Override(const FieldValue& overrides, Node& node, File file) {
  for (const auto& member : overrides.AsMembers()) {
    const std::string_view path = member.first;
    const Ref<Node> target = node.TryFind(path);
    if (!target) throw AssetError(fmt::format("there is no child {} to override", path));
    // The override is read with the overriding file's context, so a path that starts with a slash
    // begins at that file's top, not at the nested template's.
    ReadingAt([&] { return path; }, [&] { Describe(member.second.json(), *target, file); });
  }
}

void TemplateBuilder::SetFields(const PendingFields& pending) const {
  Component& component = *pending.component;
  const auto place = [&] {
    return fmt::format("{}: {}: {}", pending.file.blueprint->source.Path(), component.node().Path(),
                       pending.type);
  };
  bool enabled = component.IsEnabled();
  const FieldValue::Context context = ContextOf(component.node(), pending.file);
  ReadingAt(place, [&] {
    // "enabled" is bound to a local beside the component's own fields. It starts at the current
    // state, so leaving it out of the JSON keeps that state.
    Fields::Of(component)("enabled", enabled).Read(FieldValue(*pending.values, context));
  });
  component.SetEnabled(enabled);
}

FieldValue::Context TemplateBuilder::ContextOf(Node& node, File file) const {
  return {file.blueprint->source.bundle, &node, file.top, strict};
}

}  // namespace Engine
