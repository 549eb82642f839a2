/*
 * Feeds raw HTTP bytes to HttpRequestReader and checks what state they leave it in: still reading,
 * complete, or refused with a status.
 */
#include "backend/standalone/http_request_reader.h"

#include <gtest/gtest.h>

namespace Backend {
namespace {

using State = HttpRequestReader::State;

// The lower-case header name makes the reader match names without regard to case. The whole is 64
// bytes, 59 of head and 5 of body.
constexpr std::string_view kPost =
    "POST /storage?id=7 HTTP/1.1\r\nHost: x\r\ncontent-length: 5\r\n\r\nhello";

TEST(HttpRequestReaderTest, ARequestIsWholeHoweverItsBytesAreCut) {
  // With 17 the pieces end at 17, 34, 51 and 64, so the last holds the end of the head and the
  // whole body. With 1, completion must wait for the very last byte.
  for (size_t cut : {size_t{1}, size_t{3}, size_t{17}, kPost.size()}) {
    HttpRequestReader reader;
    for (size_t start = 0; start < kPost.size(); start += cut) {
      EXPECT_EQ(reader.state(), State::kReading) << cut;
      reader.Add(kPost.substr(start, cut));
    }
    ASSERT_EQ(reader.state(), State::kComplete) << cut;
    EXPECT_EQ(reader.method(), "POST");
    EXPECT_EQ(reader.target(), "/storage?id=7");
    EXPECT_EQ(reader.body(), "hello");
  }
  HttpRequestReader get;
  EXPECT_EQ(get.Add("GET / HTTP/1.1\r\n\r\n"), State::kComplete);
}

TEST(HttpRequestReaderTest, AsksForTheBodyOnlyWhenTheClientWaitsForIt) {
  HttpRequestReader reader;
  reader.Add("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
  // The head is in and the body is not; once the body has come there is nothing left to ask for.
  EXPECT_TRUE(reader.ExpectsContinue());
  EXPECT_EQ(reader.Add("{}"), State::kComplete);
  EXPECT_FALSE(reader.ExpectsContinue());
}

TEST(HttpRequestReaderTest, RefusesWhatTheGameNeverSends) {
  // Both huge lengths must give 413: the shorter fits 64 bits, the longer does not and must not
  // wrap round to a small number.
  const std::pair<std::string, int> cases[] = {
      {"GET\r\n\r\n", 400},
      {"GET / FTP/1.0\r\n\r\n", 400},
      {"GET nowhere HTTP/1.1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
      {"PUT / HTTP/1.1\r\n\r\n", 405},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
      {"GET / HTTP/1.1\r\nCookie: " + std::string(20'000, 'a') + "\r\n\r\n", 431},
      // A head that never ends is refused once it is too long, not held for ever.
      {"GET / HTTP/1.1\r\n" + std::string(20'000, 'a'), 431},
  };
  for (const auto& [request, status] : cases) {
    HttpRequestReader reader;
    EXPECT_EQ(reader.Add(request), State::kRefused) << request.substr(0, 60);
    EXPECT_EQ(reader.refusal(), status) << request.substr(0, 60);
  }
}

}  // namespace
}  // namespace Backend
