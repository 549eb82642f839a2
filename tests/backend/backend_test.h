#pragma once

#include <string>

#include <google/protobuf/stubs/strutil.h>
#include <gtest/gtest.h>

#include "backend/server.h"
#include "platform/headless/headless_host.h"

namespace Backend {

// A server with an empty data folder, on a clock that moves only when told.
class BackendTest : public ::testing::Test {
 protected:
  // Posts to a path such as "/player/105".
  template <class Response>
  Response PostBytes(const std::string& path, const std::string& bytes) {
    std::string args;
    google::protobuf::Base64Escape(bytes, &args);
    const auto request =
        Platform::HttpRequest::PostForm("http://test" + path, {{"requestId", "7"}, {"args", args}});
    Response response;
    EXPECT_TRUE(response.ParseFromString(server.Handle(request).body));
    return response;
  }

  // The same for a request that must succeed.
  template <class Response, class Request>
  Response Ask(const std::string& path, const Request& request) {
    const auto response = PostBytes<Response>(path, request.SerializeAsString());
    EXPECT_EQ(response.error_code(), 1) << path;
    return response;
  }

  Platform::HeadlessHost host;
  Server server{host.storage(), host.clock(), Platform::Durability::kCached};
};

}  // namespace Backend
