#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A type's name as written in the source, without its namespaces: "LoaderHelper".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
