#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Drive {

class Arguments;
class Driver;

// Everything the driver can do and tell. Each feature adds to it from a file of its own in
// commands/, with the macros below.
struct Registry {
  struct Command {
    // Its arguments and what it does, as `help` prints them.
    std::string help;
    void (*run)(Driver&, Arguments&);
  };
  using StateField = nlohmann::ordered_json (*)(Driver&);
  using BusyTest = bool (*)(Driver&);

  static Registry& Get();

  std::map<std::string, Command> commands;
  std::map<std::string, StateField> state_fields;
  std::map<std::string, BusyTest> busy_tests;
};

}  // namespace Drive

#define DRIVE_REGISTER(table, function, ...)                 \
  [[maybe_unused]] static const bool kRegistered##function = \
      ::Drive::Registry::Get().table.insert({__VA_ARGS__}).second

// `void function(Driver&, Arguments&)` fails by throwing.
#define DRIVE_COMMAND(function, name, help) \
  DRIVE_REGISTER(commands, function, name, {help, function})
// `nlohmann::ordered_json function(Driver&)` gives one member of `state`.
#define DRIVE_STATE(function, name) DRIVE_REGISTER(state_fields, function, name, function)
// While `bool function(Driver&)` holds, the game does not take input and `settle` waits.
#define DRIVE_BUSY(function, reason) DRIVE_REGISTER(busy_tests, function, reason, function)
