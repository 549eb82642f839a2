#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Lumbrix {

// A serialized message. It is shared so that it has an identity: the transport can tell one buffer
// posted twice from two buffers that hold the same bytes.
using ProtoBytes = std::shared_ptr<const std::string>;

// Absent when the bytes are not such a message.
template <class Proto>
std::optional<Proto> ParseProto(std::string_view bytes) {
  Proto message;
  if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  return message;
}

}  // namespace Lumbrix
