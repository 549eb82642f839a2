#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace Quindle {

// A view of a list message (MessageList, RecordList), whose elements may be absent:
//
//   for (const auto& record : ProtoList(reply.top_players()).ToList()) if (record) Show(*record);
template <class List>
class ProtoList {
 public:
  using Element = std::remove_cvref_t<decltype(std::declval<List>().internal_data(0))>;

  explicit ProtoList(const List& list) : list(list) {}

  int Count() const { return list.internal_data_size(); }

  // One element for each flag. It is absent when flagged so, or when the sender left its entry out.
  std::vector<std::optional<Element>> ToList() const {
    std::vector<std::optional<Element>> elements(list.internal_null_size());
    for (int i = 0; i < std::min(list.internal_null_size(), Count()); ++i) {
      if (!list.internal_null(i)) elements[i] = list.internal_data(i);
    }
    return elements;
  }

  // The first entry that matches; the flags are not consulted.
  template <class Predicate>
  std::optional<Element> Find(Predicate matches) const {
    for (const Element& entry : list.internal_data()) {
      if (matches(entry)) return entry;
    }
    return std::nullopt;
  }

 private:
  const List& list;
};

}  // namespace Quindle
