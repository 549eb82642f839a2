/*
 * Gives each new object its number and the flag its handles watch.
 */
#include "engine/core/object.h"

namespace Engine {

Object::Object() {
  static std::int64_t last_instance_id = 0;
  instance_id = ++last_instance_id;
  lifeline.flag = new Lifeline::Flag;
}

Object::~Object() { Expire(); }

}  // namespace Engine
