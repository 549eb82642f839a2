#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"
#include "platform/random.h"

// List utilities. Where there is no element to give, they give the element type's default.
namespace Lumbrix::NormalExtensions {

template <class T, class Match>
T Find(const std::vector<T>& arrays, Match match) {
  const auto found = std::find_if(arrays.begin(), arrays.end(), match);
  return found == arrays.end() ? T() : *found;
}

template <class T>
T RandomOne(const std::vector<T>& arrays) {
  if (arrays.empty()) return T();
  return arrays[GetHost().random().Range(0, static_cast<int>(arrays.size()))];
}

// Removes the first element that equals the one picked.
template <class T>
T RandomOneAndRemove(std::vector<T>& list) {
  T picked = RandomOne(list);
  const auto first = std::find(list.begin(), list.end(), picked);
  if (first != list.end()) list.erase(first);
  return picked;
}

// Removes random elements until at most `number` remain.
template <class T>
std::vector<T>& Random(std::vector<T>& list, int number) {
  while (std::ssize(list) > std::max(number, 0)) {
    list.erase(list.begin() + GetHost().random().Range(0, static_cast<int>(list.size())));
  }
  return list;
}

// Consecutive pieces of `number` elements; the last may be shorter.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, int number) {
  if (number < 1) throw std::invalid_argument("a piece needs at least one element");
  std::vector<std::vector<T>> pieces;
  for (const T& element : list) {
    if (pieces.empty() || std::ssize(pieces.back()) == number) pieces.emplace_back();
    pieces.back().push_back(element);
  }
  return pieces;
}

// A grid of handles or optionals row by row, without the empty ones.
template <class T>
std::vector<T> ToList(const std::vector<std::vector<T>>& arrays) {
  std::vector<T> present;
  for (const std::vector<T>& row : arrays) {
    for (const T& element : row) {
      if (element) present.push_back(element);
    }
  }
  return present;
}

template <class T>
bool IfNoNull(const T& value, T& result) {
  result = value;
  return static_cast<bool>(value);
}

template <class T>
bool IfNoNull(const T& value, const std::type_identity_t<std::function<void(const T&)>>& callback) {
  if (value) Call(callback, value);
  return static_cast<bool>(value);
}

// What stands before and after the first `value`; the second is empty when it does not occur.
inline std::array<std::string, 2> SplitTo2Length(std::string_view content, char value) {
  const std::size_t at = content.find(value);
  if (at == content.npos) return {std::string(content), ""};
  return {std::string(content.substr(0, at)), std::string(content.substr(at + 1))};
}

// Both ends included, counting up or down.
inline std::vector<int> StartToEnd(int start, int end) {
  std::vector<int> numbers{start};
  while (numbers.back() != end) numbers.push_back(numbers.back() + (end < start ? -1 : 1));
  return numbers;
}

}  // namespace Lumbrix::NormalExtensions
