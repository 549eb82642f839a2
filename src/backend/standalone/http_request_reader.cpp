#include "backend/standalone/http_request_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Backend {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
// Far above what the game's client sends, which is a few short headers.
constexpr size_t kMostHeadBytes = size_t{16} << 10;
// Far above the largest save.
constexpr size_t kMostBodyBytes = size_t{16} << 20;

constexpr int kAccepted = 0;  // not a refusal
constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;

bool SameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b,
                            [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

HttpRequestReader::State HttpRequestReader::Add(std::string_view bytes) {
  if (state_ != State::kReading) return state_;
  if (!head_read_) {
    pending_.append(bytes);
    return ReadHead();
  }
  body_.append(bytes.substr(0, body_length_ - body_.size()));
  if (body_.size() == body_length_) state_ = State::kComplete;
  return state_;
}

HttpRequestReader::State HttpRequestReader::Refuse(int status) {
  refusal_ = status;
  pending_.clear();
  return state_ = State::kRefused;
}

HttpRequestReader::State HttpRequestReader::ReadHead() {
  const size_t end = pending_.find(kHeadEnd);
  if (end == pending_.npos) {
    return pending_.size() > kMostHeadBytes ? Refuse(kHeadTooLarge) : state_;
  }
  if (end > kMostHeadBytes) return Refuse(kHeadTooLarge);
  const std::string_view head = std::string_view(pending_).substr(0, end + kLineEnd.size());
  size_t line_end = head.find(kLineEnd);
  if (const int status = ReadRequestLine(head.substr(0, line_end))) return Refuse(status);
  for (size_t start = line_end + kLineEnd.size(); start < head.size();
       start = line_end + kLineEnd.size()) {
    line_end = head.find(kLineEnd, start);
    if (const int status = ReadHeader(head.substr(start, line_end - start))) return Refuse(status);
  }
  head_read_ = true;
  const std::string rest = pending_.substr(end + kHeadEnd.size());
  pending_.clear();
  pending_.shrink_to_fit();
  body_.reserve(body_length_);
  return Add(rest);
}

int HttpRequestReader::ReadRequestLine(std::string_view line) {
  const size_t first_space = line.find(' ');
  const size_t last_space = line.rfind(' ');
  if (first_space == line.npos || first_space == last_space) return kBadRequest;
  method_ = line.substr(0, first_space);
  target_ = line.substr(first_space + 1, last_space - first_space - 1);
  const std::string_view version = line.substr(last_space + 1);
  if (!version.starts_with("HTTP/1.") || !target_.starts_with('/')) {
    return kBadRequest;
  }
  if (method_ != "GET" && method_ != "POST") return kMethodNotAllowed;
  return kAccepted;
}

int HttpRequestReader::ReadHeader(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == line.npos || colon == 0) return kBadRequest;
  const std::string_view name = line.substr(0, colon);
  const std::string_view value = Trim(line.substr(colon + 1));
  if (SameWord(name, "Transfer-Encoding")) return kNotImplemented;
  if (SameWord(name, "Expect")) expects_continue_ = SameWord(value, "100-continue");
  if (!SameWord(name, "Content-Length")) return kAccepted;

  size_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (error == std::errc::result_out_of_range) return kTooLarge;
  if (error != std::errc() || end != value.data() + value.size()) {
    return kBadRequest;
  }
  if (length > kMostBodyBytes) return kTooLarge;
  body_length_ = length;
  return kAccepted;
}

}  // namespace Backend
