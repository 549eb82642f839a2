/*
 * Takes web addresses apart and converts form fields to and from their encoded text. The address
 * getters work on the stored URL at each call and report no errors: an address without "://" has
 * an empty scheme and host, and the path "/". Encoding and decoding a form share the percent rules
 * below, and keep the order of fields and any duplicates.
 */
#include "platform/http_message.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr std::string_view kSchemeEnd = "://";

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// With none of the stops in the text, find_first_of gives npos and the whole text is returned.
std::string_view Before(std::string_view text, std::string_view stops) {
  return text.substr(0, text.find_first_of(stops));
}

std::string_view AfterScheme(std::string_view url) {
  const size_t end = url.find(kSchemeEnd);
  return end == std::string_view::npos ? "" : url.substr(end + kSchemeEnd.size());
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, HttpFields headers) {
  return {.url = std::move(url), .headers = std::move(headers)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
  return {.method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = EncodeForm(form)};
}

std::string HttpRequest::Scheme() const {
  return url.find(kSchemeEnd) == std::string::npos ? "" : Lower(Before(url, ":"));
}

std::string HttpRequest::Host() const { return Lower(Before(AfterScheme(url), ":/?#")); }

std::string HttpRequest::Path() const {
  const std::string_view host_and_path = Before(AfterScheme(url), "?#");
  const size_t slash = host_and_path.find('/');
  return slash == std::string_view::npos ? "/" : std::string(host_and_path.substr(slash));
}

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  std::string encoded;
  for (const char c : text) {
    // std::isalnum is undefined for negative values, which a plain char may hold for bytes above
    // 127.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || kPlainMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must be there and be hexadecimal: "%2B" becomes "+", while the "%" in "50%" or
    // "%4G" is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string EncodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Each field adds at least "=", so the body is empty only before the first one, and that one
    // gets no "&".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
  }
  return body;
}

HttpFields DecodeForm(std::string_view body) {
  HttpFields form;
  while (!body.empty()) {
    const std::string_view field = Before(body, "&");
    const std::string_view name = Before(field, "=");
    // The bound keeps substr from throwing when there is no "=": for "a" the start is min(2, 1) =
    // 1, an empty value. "a=b=c" splits at the first "=" and gives the value "b=c".
    const std::string_view value = field.substr(std::min(name.size() + 1, field.size()));
    if (!field.empty()) form.emplace_back(UrlDecode(name), UrlDecode(value));
    // Skips the "&" as well; the last field has none, and removing more than is left would be
    // undefined.
    body.remove_prefix(std::min(field.size() + 1, body.size()));
  }
  return form;
}

}  // namespace Platform
