/*
 * Sends table reads and writes to the storage server through CallServer and deals with the replies
 * when they come. The two reads share Query(), which hands on a result only when it has the
 * expected shape. Report() instead repeats itself after a failure, at intervals that DelayTime()
 * lengthens until a write gets its reply and resets the count.
 */
#include "server/azure_table_helper.h"

#include <algorithm>
#include <cmath>

#include "proto/base.pb.h"
#include "proto/storage.pb.h"
#include "server/server_call.h"

namespace Quindle {
namespace {

using ProtoData::BaseResponse;
using namespace ProtoData::Storage;

constexpr int kQuery = 102;
constexpr int kBatchWrite = 103;
constexpr float kShortestWait = 10;
constexpr float kLongestWait = 300;

void Query(const TableQueryRequest& request, bool (JsonValue::*is_expected)() const,
           AzureTableHelper::OnResult callback) {
  const auto on_reply = [is_expected, callback](const TableQueryResponse* reply) {
    const auto result = reply ? JsonValue::Parse(reply->payload()) : std::nullopt;
    // No reply, text that does not parse and JSON of the wrong kind all end here, without a word
    // to the caller.
    if (result && std::invoke(is_expected, *result)) Call(callback, *result);
  };
  CallServer<TableQueryResponse>(&ServerConfig::storage_server, kQuery, request, on_reply);
}

}  // namespace

void AzureTableHelper::Report(const std::string& event_name, const JsonValue& rows) {
  TableBatchWriteRequest request;
  request.set_table_name(event_name);
  // A single row is wrapped, so the payload is an array either way.
  request.set_payload((rows.IsArray() ? rows : JsonValue().Append(rows)).Serialize());
  const auto on_reply = [this, event_name, rows](const BaseResponse* reply) {
    if (reply) return ResetErrorNumber();
    DelayDo(Seconds(DelayTime()), [this, event_name, rows] { Report(event_name, rows); });
  };
  CallServer<BaseResponse>(&ServerConfig::storage_server, kBatchWrite, request, Guard(on_reply));
}

void AzureTableHelper::QuerySingle(const std::string& event_name, const std::string& partition_key,
                                   const std::string& row_key, OnResult callback) {
  TableQueryRequest request;
  request.set_table_name(event_name);
  request.set_partition_key(partition_key);
  request.set_row_key(row_key);
  Query(request, &JsonValue::IsObject, std::move(callback));
}

void AzureTableHelper::QueryAarry(const std::string& event_name, const std::string& filter,
                                  int limit, OnResult callback) {
  TableQueryRequest request;
  request.set_table_name(event_name);
  request.set_filter(filter);
  request.set_limit(limit);
  Query(request, &JsonValue::IsArray, std::move(callback));
}

float AzureTableHelper::DelayTime() {
  // Doubles with each failure, within the limits: the first three wait 10 seconds, as 2, 4 and 8
  // are raised to it, then come 16, 32, 64, 128 and 256, and 300 from the ninth on.
  return std::clamp(std::ldexp(1.0f, ++error_number), kShortestWait, kLongestWait);
}

}  // namespace Quindle
