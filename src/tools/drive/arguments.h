#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace Drive {

// Why a command failed. It ends the run.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON text, without comments, whose objects keep the order of their keys. Throws Failure for
// what is not JSON.
nlohmann::ordered_json ParseJson(std::string_view text);

// What follows a command's name, read from left to right. Asking for something that is not there
// throws Failure.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool AtEnd() const { return rest.empty(); }
  bool AtNumber() const;

  // Up to the next space, or whatever stands between double quotes.
  std::string Word();
  // Takes the next word if it is this one.
  bool Take(std::string_view word);
  double Number();
  int Integer();
  // A point of the canvas (100 to the unit, origin in the centre, y up), in world units.
  Engine::Vec2 CanvasPoint();
  // These two take the rest of the line.
  std::string Text();
  nlohmann::ordered_json Json();

 private:
  void Skip(size_t count);

  std::string_view rest;
};

}  // namespace Drive
