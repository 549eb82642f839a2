/*
 * Keeps the factories that make components and looks them up by name or by type. Add fills both
 * tables, and the two forms of Make share one lookup, which gives null for an unknown key.
 */
#include "engine/core/component_registry.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

// Filled before main and constant from then on.
struct Factories {
  // The keys are views, so the text passed to Add must live as long as the table.
  std::unordered_map<std::string_view, ComponentRegistry::Factory> by_name;
  std::unordered_map<std::type_index, ComponentRegistry::Factory> by_type;
};

Factories& GetFactories() {
  // Built at the first call, so registrations that run before main find it ready whatever order
  // they run in.
  static Factories factories;
  return factories;
}

std::unique_ptr<Component> MakeFrom(const auto& factories, const auto& key) {
  const auto found = factories.find(key);
  return found == factories.end() ? nullptr : found->second();
}

}  // namespace

void ComponentRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
  // `emplace` leaves an existing entry alone and reports it, so a taken name throws before the
  // type table is touched.
  if (!GetFactories().by_name.emplace(name, factory).second) {
    throw std::logic_error("two components are named " + std::string(name));
  }
  // A type added again under another name keeps its first factory here.
  GetFactories().by_type.emplace(type, factory);
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
  return MakeFrom(GetFactories().by_name, name);
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::type_info& type) {
  return MakeFrom(GetFactories().by_type, std::type_index(type));
}

}  // namespace Engine
