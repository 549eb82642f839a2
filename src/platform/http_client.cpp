/*
 * Keeps sent requests in a table and moves each one on once per poll, answering from a routed
 * handler or through the transport. Sending only stores the request; checks, routing and the start
 * of a transfer happen at its first poll. Callbacks may change the table, so polling looks each
 * request up again and takes what it needs out of an entry before calling out.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kInternalServerError = 500;
constexpr const char* kTooLong = "The reply is longer than the request allows";

// A line break would let a value smuggle in headers of its own.
bool HasLineBreak(const HttpFields& headers) {
  return std::ranges::any_of(headers, [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

// An exception from a handler becomes a reply with status 500 and its message as the body, so it
// does not break off the poll. Other thrown types pass through.
HttpResponse Serve(const HttpClient::Handler& handler, const HttpRequest& request) {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    return {.status = kInternalServerError, .body = error.what()};
  }
}

// The network's transport stops reading at the bound; the others are held to it here.
HttpResponse WithinBounds(HttpResponse response, const HttpRequest& request) {
  // A body of exactly longest_reply bytes still passes.
  return response.body.size() > request.longest_reply ? HttpResponse::Failure(kTooLong) : response;
}

}  // namespace

HttpClient::Id HttpClient::Send(HttpRequest request, OnDone on_done, OnProgress on_progress) {
  pending[++last_id] = {std::move(request), std::move(on_done), std::move(on_progress)};
  return last_id;
}

HttpClient::Id HttpClient::Get(std::string url, HttpFields headers, OnDone on_done,
                               OnProgress on_progress) {
  return Send(HttpRequest::Get(std::move(url), std::move(headers)), std::move(on_done),
              std::move(on_progress));
}

HttpClient::Id HttpClient::PostForm(std::string url, const HttpFields& form, OnDone on_done) {
  return Send(HttpRequest::PostForm(std::move(url), form), std::move(on_done));
}

// Host() gives lower case without a port, so `host` must be written that way to match.
void HttpClient::Route(const std::string& host, Handler handler) {
  if (handler) {
    routes[host] = std::move(handler);
  } else {
    routes.erase(host);
  }
}

void HttpClient::Poll() {
  // Callbacks send and cancel requests, so go by a list made beforehand.
  std::vector<Id> ids;
  // A request sent by a callback is not in this list and waits for the next poll; one that a
  // callback cancelled is no longer found and is skipped.
  for (const auto& [id, entry] : pending) ids.push_back(id);
  for (const Id id : ids) Poll(id);
}

void HttpClient::Poll(Id id) {
  const auto found = pending.find(id);
  if (found == pending.end()) return;
  Pending& entry = found->second;

  if (std::optional<HttpResponse> response = Advance(entry)) {
    // A reply with status 404 gets the error "HTTP/1.1 404", while a failure that has its own
    // error text keeps it.
    if (response->Ok() && response->status >= kFirstErrorStatus) {
      response->error = fmt::format("HTTP/1.1 {}", response->status);
    }
    // The callback may cancel requests or throw, so the entry is erased first and `entry` must not
    // be used after that. A callback that throws is thus not called again.
    const OnDone on_done = std::move(entry.on_done);
    pending.erase(found);
    if (on_done) on_done(*response);
  } else if (entry.on_progress && entry.transfer->Progress() != entry.reported_progress) {
    entry.reported_progress = entry.transfer->Progress();
    const OnProgress on_progress = entry.on_progress;  // it may cancel its own request
    on_progress(entry.reported_progress);
  }
}

std::optional<HttpResponse> HttpClient::Advance(Pending& entry) {
  // Checked at each poll, so going offline also fails transfers that are under way.
  if (offline) return HttpResponse::Failure("Cannot connect: offline");
  if (!entry.transfer) {
    const HttpRequest& request = entry.request;
    if (request.Scheme() != "http" && request.Scheme() != "https") {
      return HttpResponse::Failure("Only http and https addresses are supported");
    }
    if (HasLineBreak(request.headers)) return HttpResponse::Failure("Malformed request header");
    // Routes are looked up only until a transfer has started; a route added later does not take
    // that request over.
    if (const auto route = routes.find(request.Host()); route != routes.end()) {
      return WithinBounds(Serve(route->second, request), request);
    }
    entry.transfer = transport.Start(request);
  }
  std::optional<HttpResponse> response = entry.transfer->Advance();
  return response ? std::optional(WithinBounds(std::move(*response), entry.request)) : std::nullopt;
}

}  // namespace Platform
