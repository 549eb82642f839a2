/*
 * Sends HTTP requests through libcurl without blocking, with every transfer of one transport
 * sharing a single multi handle. Start makes a transfer that is already queued, and the caller
 * then polls Advance until it gives a response. Polling one transfer moves all of them and files
 * each result with the transfer it belongs to. A transfer uses the multi handle up to its
 * destruction, so it must be destroyed before its transport.
 */
#include "platform/common/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kSilenceSeconds = 60;
// 512 shifted by 20 bits is 536,870,912 bytes; a request can lower this ceiling but not raise it.
constexpr size_t kMaxReplyBytes = size_t{512} << 20;

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request)
      : multi(multi),
        easy(curl_easy_init()),
        longest(std::min(request.longest_reply, kMaxReplyBytes)) {
    Describe(request);
    SetLimits();
    // AdvanceAll gets only curl handles back, and this pointer leads it from a handle to its
    // transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    // A transfer that could not be queued would never finish, so its failure is recorded here for
    // the first Advance to report.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
  }

  // The order matters: the handle leaves the multi before it is freed, and the header list, which
  // curl does not copy, goes last.
  ~CurlTransfer() override {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // Gives nothing while the transfer runs. A finished reply is moved out, so the body can be had
  // only once. An HTTP error such as 404 is still a response here, not a Failure.
  std::optional<HttpResponse> Advance() override {
    AdvanceAll(multi);
    if (!outcome) return std::nullopt;
    if (*outcome != CURLE_OK) return HttpResponse::Failure(curl_easy_strerror(*outcome));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{.status = static_cast<int>(status), .body = std::move(body)};
  }

  float Progress() const override {
    curl_off_t total = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // curl reports -1 for a length the server did not announce, which counts as no progress.
    return total > 0 ? static_cast<float>(body.size()) / static_cast<float>(total) : 0;
  }

 private:
  // Taking fewer bytes than were offered fails the transfer.
  static size_t Append(char* bytes, size_t, size_t count, void* target) {
    CurlTransfer& transfer = *static_cast<CurlTransfer*>(target);
    if (transfer.body.size() + count > transfer.longest) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  // A message may concern a transfer other than the one being polled; its outcome waits there
  // until its own Advance is called.
  static void AdvanceAll(CURLM* multi) {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<CurlTransfer*>(transfer)->outcome = message->data.result;
    }
  }

  void Describe(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    for (const auto& [name, value] : request.headers) {
      // "name;" is how curl is told to send an empty header.
      headers = curl_slist_append(headers, (name + (value.empty() ? ";" : ": " + value)).c_str());
    }
    // A name without a value removes a header that curl would add itself, so that larger bodies
    // need not wait for the server's go-ahead.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method == "GET") return;
    // The size has to be set before the body, because curl copies that many bytes; otherwise it
    // would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // Setting a body has already made this a POST, and only the name of the method is replaced.
    if (request.method != "POST")
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  void SetLimits() {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // This acts on the length that the server announces; Append stops replies that grow too long
    // without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(longest));
  }

  CURLM* multi;
  CURL* easy;
  size_t longest;
  curl_slist* headers = nullptr;
  std::string body;
  std::optional<CURLcode> outcome;
};

}  // namespace

CurlTransport::~CurlTransport() {
  // Without a request neither the multi handle nor curl's global state was set up.
  if (!multi) return;
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
  if (!multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  return std::make_unique<CurlTransfer>(multi, request);
}

}  // namespace Platform
