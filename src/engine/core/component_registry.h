#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/component.h"

namespace Engine {

// The component types that templates can name and cloning can copy.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static bool Register(std::string_view name) {
    Add(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return true;
  }

  // Null for a type that is not registered.
  static std::unique_ptr<Component> Make(std::string_view name);
  static std::unique_ptr<Component> Make(const std::type_info& type);

 private:
  static void Add(std::string_view name, const std::type_info& type, Factory factory);
};

}  // namespace Engine

// Goes in the component's source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                         \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::Engine::ComponentRegistry::Register<Type>(#Type)
