/*
 * Names the codes that a reply carries. Success is 1, not 0, so a reply whose code is zero counts
 * as unknown and thus as failed.
 */
#pragma once

namespace Lumbrix {

// What a reply's error code can be.
struct ServerError {
  static constexpr int kUnknown = 0;
  static constexpr int kNone = 1;  // success
  static constexpr int kNetworkError = 400;
  static constexpr int kServerNotAvailable = 403;
  static constexpr int kNotFound = 404;
  static constexpr int kTimeout = 408;
  static constexpr int kInternalError = 500;
  static constexpr int kNoPermission = 503;
  static constexpr int kInvalidParameter = 1001;
  static constexpr int kNotSupported = 1002;
  static constexpr int kCheating = 9999;
};

}  // namespace Lumbrix
