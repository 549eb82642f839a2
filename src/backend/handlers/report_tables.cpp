// Report rows: flat JSON objects, kept by table, "PartitionKey" and "RowKey".

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/handler.h"
#include "proto/base.pb.h"
#include "proto/storage.pb.h"

namespace Backend {
namespace {

using Json = nlohmann::json;
using Quindle::ProtoData::BaseResponse;
using namespace Quindle::ProtoData::Storage;

// A query gives at most so many rows, and refuses to give more bytes than this. A write takes at
// most so many of either, which bounds the work of one request: each row is a few short fields.
constexpr int kMostRows = 1000;
// A reply of exactly this many bytes, 1,048,576, still passes. Only the stored texts are counted,
// not the commas and brackets put around them.
constexpr std::int64_t kMostReplyBytes = std::int64_t{1} << 20;
constexpr int kMostWrittenRows = 100;
constexpr size_t kMostWrittenBytes = size_t{256} << 10;
constexpr size_t kMostNameBytes = 256;  // of a table's name or a key

BACKEND_TABLE(kReportRows,
              "CREATE TABLE IF NOT EXISTS report_rows (name TEXT, partition_key TEXT, row_key TEXT,"
              " json TEXT, PRIMARY KEY (name, partition_key, row_key))");

// A key that is missing, or is a number or null, refuses the row; it is not turned into text.
std::string KeyOf(const Json& row, const char* key) {
  const auto found = row.find(key);
  Require(found != row.end() && found->is_string());
  return *found;
}

// The one filter there is: PartitionKey eq 'text'.
std::string PartitionOf(std::string_view filter) {
  // After this start, "PartitionKey eq 'abc'" leaves abc' and gives abc.
  constexpr std::string_view kStart = "PartitionKey eq '";
  Require(filter.starts_with(kStart), ErrorCode::kNotSupported);
  filter.remove_prefix(kStart.size());
  // The first quote must also be the last character, so a quote inside the text or a second
  // condition after it is refused. The test for empty comes first because size() - 1 would wrap
  // round to npos, which is also what find gives when there is no quote.
  Require(!filter.empty() && filter.find('\'') == filter.size() - 1, ErrorCode::kNotSupported);
  return std::string(filter.substr(0, filter.size() - 1));
}

// Gives the bare object, not a list of one. A row that does not exist is an error here, while a
// filter that matches nothing gives "[]".
std::string OneRow(Context& context, const TableQueryRequest& request) {
  const std::vector<Row> rows = context.db.Run(
      "SELECT json FROM report_rows WHERE name = ? AND partition_key = ? AND row_key = ?",
      {request.table_name(), request.partition_key(), request.row_key()});
  Require(!rows.empty(), ErrorCode::kNotFound);
  return rows.front().Text(0);
}

std::string FilteredRows(Context& context, const TableQueryRequest& request) {
  const bool all = request.filter().empty();
  // Both statements below take these same values, with the same order and limit, so the sum covers
  // just the rows that are then read. Without a filter the 1 makes the OR true for each partition,
  // and the empty text beside it has no effect. A limit of 20 stays 20; 0, a negative one or 5000
  // becomes 1000.
  const std::initializer_list<Row::Value> parameters = {
      request.table_name(), all ? 1 : 0, all ? "" : PartitionOf(request.filter()),
      request.limit() > 0 ? std::min(request.limit(), kMostRows) : kMostRows};
  // Measured before anything is read, so that a refused query holds none of it.
  const std::int64_t bytes =
      context.db
          .Run(
              "SELECT TOTAL(LENGTH(CAST(json AS BLOB))) FROM (SELECT json FROM report_rows"
              " WHERE name = ? AND (? OR partition_key = ?) ORDER BY partition_key, row_key"
              " LIMIT ?)",
              parameters)
          .front()
          .Int(0);
  if (bytes > kMostReplyBytes) {
    throw Refusal{ErrorCode::kInvalidParameter,
                  fmt::format("the rows are {} bytes, over the most of {} that a reply holds: "
                              "ask for fewer",
                              bytes, kMostReplyBytes)};
  }
  std::vector<std::string> rows;
  for (const Row& row :
       context.db.Run("SELECT json FROM report_rows WHERE name = ? AND (? OR partition_key = ?)"
                      " ORDER BY partition_key, row_key LIMIT ?",
                      parameters)) {
    rows.push_back(row.Text(0));
  }
  // Each row was stored as JSON text, so joining them gives a valid array without parsing any.
  return fmt::format("[{}]", fmt::join(rows, ","));
}

TableQueryResponse QueryRows(Context& context, const TableQueryRequest& request) {
  Require(!request.table_name().empty());
  TableQueryResponse response;
  // What counts is whether a row key was sent, even an empty one. With it, the filter and the
  // limit are ignored.
  response.set_payload(request.has_row_key() ? OneRow(context, request)
                                             : FilteredRows(context, request));
  return response;
}
BACKEND_COMMAND(QueryRows, "storage", 102);

BaseResponse WriteRows(Context& context, const TableBatchWriteRequest& request) {
  RequireAtMost(request.payload(), kMostWrittenBytes, "a batch of rows");
  RequireAtMost(request.table_name(), kMostNameBytes, "a table's name");
  // Malformed text gives a discarded value instead of an exception. That value is not an array, so
  // the next check refuses it.
  const Json rows = Json::parse(request.payload(), nullptr, /*allow_exceptions=*/false);
  Require(!request.table_name().empty() && rows.is_array());
  if (rows.size() > kMostWrittenRows) {
    throw Refusal{
        ErrorCode::kInvalidParameter,
        fmt::format("a batch of {} rows, over the most of {}", rows.size(), kMostWrittenRows)};
  }
  for (const Json& row : rows) {
    // Texts, numbers, booleans and nulls may be values; a nested object or array may not.
    Require(row.is_object() &&
            std::none_of(row.begin(), row.end(), std::mem_fn(&Json::is_structured)));
    const std::string partition = KeyOf(row, "PartitionKey"), key = KeyOf(row, "RowKey");
    RequireAtMost(partition, kMostNameBytes, "a partition key");
    RequireAtMost(key, kMostNameBytes, "a row key");
    // A row with the same three keys is replaced whole, not merged field by field, so of two in
    // one batch the later stays.
    context.db.Run("INSERT OR REPLACE INTO report_rows VALUES (?, ?, ?, ?)",
                   {request.table_name(), partition, key, row.dump()});
  }
  return {};
}
BACKEND_COMMAND(WriteRows, "storage", 103);

}  // namespace
}  // namespace Backend
