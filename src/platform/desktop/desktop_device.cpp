/*
 * Collects facts about the machine and user from the environment, the C library and the kernel.
 * The id is a hash over machine and user id, so two users of one machine get different ones.
 */
#include "platform/desktop/desktop_device.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "platform/common/files.h"
#include "platform/common/hash.h"

namespace Platform {
namespace {

std::string UserLocale() {
  // In the C library's order of precedence; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

std::string CountryOf(const std::string& locale_name) {
  const locale_t locale = newlocale(LC_ADDRESS_MASK, locale_name.c_str(), nullptr);
  // Null when the locale is not installed, which leaves the country empty.
  if (!locale) return "";
  // Copied into a string before freelocale, after which the C library's text may be gone.
  const std::string country = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, locale);
  freelocale(locale);
  return country;
}

int MemoryMegabytes() {
  constexpr long kMegabyte = 1 << 20;
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

}  // namespace

Device DescribeDesktop() {
  utsname system{};
  uname(&system);
  std::string machine = ReadFile("/etc/machine-id").value_or("");
  // Without a machine id the host name stands in.
  if (machine.empty()) machine = system.nodename;
  // The machine's own id is confidential, so servers only get a hash of it.
  return {.unique_id = Hash128(fmt::format("quindle/{}/{}", machine, getuid())),
          .system_language = Device::LanguageOfLocale(UserLocale()),
          .country = CountryOf(UserLocale()),
          .name = system.nodename,
          .model = fmt::format("PC ({})", system.machine),
          .memory_megabytes = MemoryMegabytes(),
          .operating_system = fmt::format("{} {}", system.sysname, system.release)};
}

}  // namespace Platform
