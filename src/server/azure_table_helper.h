#pragma once

#include <functional>
#include <string>

#include "framework/helpers/singleton_behaviour.h"
#include "framework/json/json_value.h"

namespace Quindle {

// The client of the storage server's tables. A row is a JSON object that begins with the texts
// "PartitionKey" and "RowKey".
class AzureTableHelper final : public SingletonBehaviour<AzureTableHelper> {
 public:
  using OnResult = std::function<void(const JsonValue&)>;

  // Sends one row, or an array of them, and tries again for as long as the app runs.
  void Report(const std::string& event_name, const JsonValue& rows);

  // These call back with a row and with an array of rows; after a failure, not at all.
  static void QuerySingle(const std::string& event_name, const std::string& partition_key,
                          const std::string& row_key, OnResult callback);
  static void QueryAarry(const std::string& event_name, const std::string& filter, int limit,
                         OnResult callback);

  // Counts a failure and gives the seconds to wait. All tables share the count.
  float DelayTime();
  void ResetErrorNumber() { error_number = 0; }

 private:
  int error_number = 0;
};

}  // namespace Quindle
