/*
 * Checks option values from their text, answering with an empty string for a sound value and
 * otherwise with a phrase saying what was expected. A server address is cut into scheme, authority
 * and remainder, and the authority again into host and port, each piece going to its own small
 * check. Times and language names are passed to DateTime and Device, and only their yes or no is
 * used. Port numbers go through the same strict count parser that callers can use directly.
 */
#include "platform/common/option_checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/time_zone.h"

namespace Platform {
namespace {

constexpr std::uint64_t kHighestPort = 65535;
constexpr std::string_view kSchemes[] = {"http://", "https://"};

bool IsHostLetter(char letter) {
  // The cast matters here and in the other checks: the cctype functions are undefined for negative
  // values, which a plain char can hold.
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.' ||
         letter == '_';
}

bool IsAddressLetter(char letter) {
  return std::isxdigit(static_cast<unsigned char>(letter)) || letter == ':' || letter == '.';
}

// What follows the host: nothing, or a colon and a port.
bool IsPortPart(std::string_view text) {
  // No port is fine, but a bare colon is not: "host:" leaves an empty count, which ParseCount
  // refuses. Ports 0 and 65536 fail the range test.
  if (text.empty()) return true;
  if (!text.starts_with(':')) return false;
  const std::optional<std::uint64_t> port = ParseCount(text.substr(1));
  return port && *port >= 1 && *port <= kHighestPort;
}

// "host:port", "[v6]:port" or either without the port.
bool IsAuthority(std::string_view authority) {
  if (authority.starts_with('[')) {
    // For "[::1]:8080" the bracket closes at 4, so the address is "::1" and ":8080" is left for
    // the port check.
    const size_t close = authority.find(']');
    if (close == authority.npos) return false;
    const std::string_view address = authority.substr(1, close - 1);
    return !address.empty() && std::ranges::all_of(address, IsAddressLetter) &&
           IsPortPart(authority.substr(close + 1));
  }
  // Without a colon the whole text is the host and the port part is empty. An IPv6 address without
  // brackets fails: "fe80::1" gives the host "fe80" and the port text ":1", which is no number.
  const size_t colon = std::min(authority.find(':'), authority.size());
  const std::string_view host = authority.substr(0, colon);
  return !host.empty() && std::ranges::all_of(host, IsHostLetter) &&
         IsPortPart(authority.substr(colon));
}

bool IsVisible(char letter) { return letter > ' ' && letter != '\x7f'; }

}  // namespace

std::string CheckServerAddress(std::string_view url) {
  constexpr char kExpected[] = "expected an address such as http://127.0.0.1:8080";
  const auto scheme = std::ranges::find_if(
      kSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); });
  if (scheme == std::end(kSchemes)) return kExpected;
  const std::string_view rest = url.substr(scheme->size());
  const size_t path = std::min(rest.find_first_of("/?#"), rest.size());
  const bool sound =
      IsAuthority(rest.substr(0, path)) && std::ranges::all_of(rest.substr(path), IsVisible);
  return sound ? "" : kExpected;
}

std::string CheckTime(std::string_view text) {
  return DateTime::Parse(text, FixedTimeZone()) ? ""
                                                : "expected a time such as 2024-05-15T12:00:00";
}

std::string CheckLanguage(std::string_view name) {
  return Device::IsLanguageName(name) ? "" : "expected a language such as English";
}

std::optional<std::uint64_t> ParseCount(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // The emptiness test must come first, since front() needs a character.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so "12a" ends short of the end and is
  // refused; a number over 64 bits sets the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace Platform
