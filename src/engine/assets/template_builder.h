#pragma once

#include <memory>
#include <vector>

#include "engine/assets/field_value.h"
#include "engine/assets/template.h"

namespace Engine {

// Turns one template into a subtree that is not yet in the scene. The nodes and components of all
// nested templates come first and the components' fields last, so that a field can point anywhere.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(bool strict) : strict(strict) {}

  std::unique_ptr<Node> Build(const Template& blueprint);

 private:
  // The file that is being read, and the node that its top describes.
  struct File {
    const Template* blueprint;
    Node* top;
  };
  struct PendingFields {
    Component* component;
    std::string_view type;
    const nlohmann::ordered_json* values;
    File file;
  };

  void Expand(const Template& blueprint, Node& node);
  void Describe(const nlohmann::ordered_json& description, Node& node, File file);
  void Nest(const FieldValue& name, Node& node, File file);
  void AddComponents(const FieldValue& components, Node& node, File file);
  void Override(const FieldValue& overrides, Node& node, File file);
  void SetFields(const PendingFields& pending) const;
  FieldValue::Context ContextOf(Node& node, File file) const;

  bool strict;
  int nesting = 0;
  std::vector<PendingFields> pending_fields;
};

}  // namespace Engine
