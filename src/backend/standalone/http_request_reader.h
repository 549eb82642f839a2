#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Backend {

// Gathers one HTTP/1.1 request from the bytes of a connection as they arrive, however they are cut.
// Only what the game's client sends is understood: GET and POST, with a body of a stated length.
class HttpRequestReader {
 public:
  enum class State { kReading, kComplete, kRefused };

  // Takes more bytes, and says how far the request has come.
  State Add(std::string_view bytes);

  State state() const { return state_; }
  // Once complete.
  const std::string& method() const { return method_; }
  const std::string& target() const { return target_; }
  const std::string& body() const { return body_; }
  // Once refused: the status to answer with.
  int refusal() const { return refusal_; }
  // Whether the client waits for a word from the server before it sends the body.
  bool ExpectsContinue() const { return expects_continue_ && state_ == State::kReading; }

 private:
  State Refuse(int status);
  State ReadHead();
  // These give the status of a refusal, or 0.
  int ReadRequestLine(std::string_view line);
  int ReadHeader(std::string_view line);

  State state_ = State::kReading;
  std::string pending_;  // what has come and is not yet read
  bool head_read_ = false;
  std::string method_;
  std::string target_;
  std::string body_;
  size_t body_length_ = 0;
  bool expects_continue_ = false;
  int refusal_ = 0;
};

}  // namespace Backend
