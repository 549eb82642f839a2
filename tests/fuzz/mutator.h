#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/json/json_value.h"
#include "fuzz/target.h"
#include "platform/random.h"

namespace Fuzz {

// Changes an input but keeps it well-formed: it puts absurd values, values of the wrong type and
// pieces of the seeds into JSON, tables and wire messages. Changed at random, bytes would nearly
// always be turned away by the parser.
class Mutator {
 public:
  explicit Mutator(const Inputs& seeds);

  std::string Mutate(const std::string& input, std::uint64_t seed);

 private:
  using JsonValue = Lumbrix::JsonValue;

  void Learn(const JsonValue& value, const std::string& key);

  std::string Change(const std::string& bytes);
  JsonValue ChangeJson(const JsonValue& value, const std::string& key);
  JsonValue ChangeLeaf(const JsonValue& value);
  std::string ChangeTable(const std::string& text);
  std::string ChangeMessage(const std::string& message);
  std::string ChangeBytes(std::string bytes);
  template <class Items>
  void DropOrRepeat(Items& items);

  double OddNumber();
  std::string OddText();
  bool Strikes() { return random.Value() < rate; }
  bool OneIn(int count) { return random.Range(0, count) == 0; }
  template <class Items>
  auto& Pick(Items& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
  }

  // The members seen in the seeds' objects, by the key under which such an object stood.
  std::map<std::string, JsonValue::Object> members_seen;
  Platform::Random random{0};
  float rate = 0;  // the chance of each single value to be changed
};

}  // namespace Fuzz
