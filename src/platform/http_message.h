#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// A request as it goes over the wire.
struct HttpRequest {
  static HttpRequest Get(std::string url, HttpFields headers = {});
  static HttpRequest PostForm(std::string url, const HttpFields& form);

  // Of "https://Example.org:8080/a/b?c": "https", "example.org" and "/a/b".
  std::string Scheme() const;
  std::string Host() const;
  std::string Path() const;

  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  // A longer reply fails, unread when its length is announced.
  size_t longest_reply = std::numeric_limits<size_t>::max();
};

// What came of a request. `error` is empty exactly when a reply came with a status below 400;
// `status` is 0 when none came at all.
struct HttpResponse {
  static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }

  bool Ok() const { return error.empty(); }

  int status = 0;
  std::string body;
  std::string error;
};

// Whether it is an http or https address: the only kind to follow when a server names one.
bool IsWebAddress(std::string_view url);

// Percent-encoding, as used in addresses and in the body of a form.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
std::string EncodeForm(const HttpFields& form);
HttpFields DecodeForm(std::string_view body);

}  // namespace Platform
