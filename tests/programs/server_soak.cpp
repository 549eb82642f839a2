// Runs what one client can do to quindle-server with size and slowness, all at once and over and
// over, beside a well-behaved client that checks its own save ten times a second. Fails when that
// client is not answered, or the server's memory passes a bound, and in a soak of five minutes or
// more also when that client waits more than 100 ms at the 99th percentile: the ordinary tests run
// it briefly on a busy machine, where times say nothing. Loopback only. Usage: server_soak SERVER
// SECONDS [ABUSE...], where an abuse is one of slow, idle, inbox and work; all of them by default.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>
#include <google/protobuf/stubs/strutil.h>

#include "platform/common/files.h"
#include "platform/common/temporary_folder.h"
#include "platform/http_message.h"
#include "proto/base.pb.h"
#include "proto/message.pb.h"
#include "proto/player_base.pb.h"
#include "proto/storage.pb.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using namespace Quindle::ProtoData;
namespace fs = std::filesystem;

constexpr const char* kBundle = "Vantry-GooglePlay/local.assetbundle";
constexpr size_t kBundleBytes = size_t{13} << 20;
// A reader that never reads, and reconnects just before an idle connection would be cut off.
constexpr int kReceiveBuffer = 4096;
constexpr auto kReconnect = milliseconds(9500);
constexpr int kSlowReadersPerAddress = 32;
constexpr const char* kSlowReaderAddresses[] = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
constexpr int kIdleConnections = 1000;
constexpr int kUnreadInboxes = 20;
constexpr auto kGoodInterval = milliseconds(100);
constexpr auto kGoodTimeout = milliseconds(5000);
constexpr double kMostP99Milliseconds = 100;
constexpr auto kShortestTimedRun = std::chrono::minutes(5);
#ifdef QUINDLE_SANITIZE
// The address sanitizer holds freed memory back for a while before it is used again, and its
// times say nothing of the server's.
constexpr long kMostServerKilobytes = 1024 << 10;
constexpr bool kTimed = false;
#else
constexpr long kMostServerKilobytes = 256 << 10;
constexpr bool kTimed = true;
#endif
// The run is judged in stretches of a minute, at most ten, so that each has enough requests for
// its 99th percentile to be more than its slowest.
constexpr auto kWindow = std::chrono::seconds(60);
constexpr std::int64_t kMostWindows = 10;

std::atomic<bool> running = true;

// A process of the server, ended with the soak.
class ServerProcess {
 public:
  ServerProcess(const std::string& program, const fs::path& folder) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    id_ = fork();
    if (id_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      const std::string data = (folder / "data").string(), bundles = (folder / "bundles").string();
      execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", data.c_str(),
            "--bundles", bundles.c_str(), nullptr);
      _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const size_t colon = line.rfind(':');
    if (colon == line.npos) throw std::runtime_error("the server printed no address");
    port_ = std::stoi(line.substr(colon + 1));
    origin_ = line;
  }
  ~ServerProcess() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  int port() const { return port_; }
  const std::string& origin() const { return origin_; }
  long ResidentKilobytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
  }
  bool Alive() const { return kill(id_, 0) == 0 && waitpid(id_, nullptr, WNOHANG) == 0; }

 private:
  pid_t id_ = -1;
  int port_ = 0;
  std::string origin_;
};

// A connection of our own, so that the bytes on the wire are exactly these.
class RawConnection {
 public:
  RawConnection(const char* source, int port, int receive_buffer = 0)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (receive_buffer) {
      setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    }
    const timeval second{.tv_sec = 1};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    const bool bound = bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0;
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = bound && connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  }
  RawConnection(RawConnection&& other) noexcept
      : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
  ~RawConnection() {
    if (socket_ >= 0) close(socket_);
  }

  void Send(std::string_view bytes) {
    if (connected_) send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

 private:
  int socket_;
  bool connected_ = false;
};

std::string Form(const google::protobuf::MessageLite& request) {
  std::string args;
  google::protobuf::Base64Escape(request.SerializeAsString(), &args);
  return Platform::EncodeForm({{"requestId", "1"}, {"args", args}});
}

size_t Keep(char* bytes, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, size * count);
  return size * count;
}

// Gives the reply's body, or nothing when none came in time.
std::optional<std::string> Post(const std::string& url, const std::string& body,
                                milliseconds timeout) {
  CURL* curl = curl_easy_init();
  std::string reply;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  const bool answered = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_cleanup(curl);
  return answered ? std::optional(reply) : std::nullopt;
}

void Pause(milliseconds length) {
  for (const auto end = Clock::now() + length; running && Clock::now() < end;) {
    std::this_thread::sleep_for(milliseconds(50));
  }
}

// Connections that ask for the large bundle and never read it.
void SlowReaders(int port) {
  const std::string ask = fmt::format("GET /files/{} HTTP/1.1\r\nHost: soak\r\n\r\n", kBundle);
  while (running) {
    std::vector<RawConnection> held;
    for (const char* address : kSlowReaderAddresses) {
      for (int i = 0; i < kSlowReadersPerAddress; ++i) {
        held.emplace_back(address, port, kReceiveBuffer).Send(ask);
      }
    }
    Pause(kReconnect);
  }
}

// Connections that send nothing, and the three requests that a hand-written server misread.
void IdleAndMalformed(int port) {
  const std::string_view malformed[] = {
      "POST /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nContent-Length: "
      "50\r\n\r\nhello",
      "POST /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length : 5\r\n\r\nhello",
      "GET /download/x HTTP/1.1\nHost: a\n\n",
  };
  while (running) {
    std::vector<RawConnection> held;
    for (int i = 0; i < kIdleConnections; ++i) held.emplace_back("127.0.0.1", port);
    for (const std::string_view request : malformed) {
      held.emplace_back("127.0.0.1", port).Send(request);
    }
    Pause(kReconnect);
  }
}

// Inboxes of huge messages, and of many of the largest that are taken, asked for by clients that
// do not read the reply.
void HugeInbox(const std::string& origin, int port) {
  Message::SendRequest send;
  send.set_player_id("flooder");
  send.set_receiver_id("victim");
  send.set_content(std::string(11 << 20, 'm'));
  const std::string huge = Form(send);
  send.set_content(std::string(16 << 10, 'm'));
  const std::string largest = Form(send);
  Message::ListMessageRequest list;
  list.set_player_id("victim");
  const std::string inbox = Form(list);
  const std::string ask = fmt::format(
      "POST /message/503 HTTP/1.1\r\nHost: soak\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      inbox.size(), inbox);
  while (running) {
    for (int i = 0; i < 10 && running; ++i) Post(origin + "/message/501", huge, kReconnect);
    for (int i = 0; i < 100 && running; ++i) Post(origin + "/message/501", largest, kReconnect);
    std::vector<RawConnection> held;
    for (int i = 0; i < kUnreadInboxes; ++i) {
      held.emplace_back("127.0.0.1", port, kReceiveBuffer).Send(ask);
    }
    Pause(kReconnect);
  }
}

std::string Rows(int count, size_t filler) {
  Storage::TableBatchWriteRequest rows;
  rows.set_table_name("soak");
  std::string payload = "[";
  for (int i = 0; i < count; ++i) {
    payload += fmt::format(R"({}{{"PartitionKey":"p","RowKey":"{}","n":"{}"}})", i ? "," : "", i,
                           std::string(filler, 'r'));
  }
  rows.set_payload(payload + "]");
  return Form(rows);
}

std::string Save(size_t bytes) {
  PlayerBase::UpdateGameDataRequest save;
  save.set_player_id("heavy");
  std::string data(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(i * 131 >> 3);
  save.set_data(data);
  return Form(save);
}

std::string Fields(size_t bytes) {
  std::string fields;
  while (fields.size() < bytes - 4) fields += "a=b&";
  return fields;
}

// Requests whose work is large: many report rows, a huge save, a form of millions of fields; and
// the largest of each that are still taken.
void HeavyWork(const std::string& origin) {
  const std::pair<std::string, std::string> requests[] = {
      {"/storage/103", Rows(200'000, 0)},        {"/storage/103", Rows(100, 2400)},
      {"/player/105", Save(size_t{12} << 20)},   {"/player/105", Save(size_t{4} << 20)},
      {"/player/106", Fields(size_t{16} << 20)}, {"/player/106", Fields(size_t{8} << 20)}};
  while (running) {
    for (const auto& [path, body] : requests) {
      if (running) Post(origin + path, body, kReconnect);
    }
  }
}

// The well-behaved client's request times, and what went wrong.
struct Record {
  void Note(Clock::duration took, bool ok) {
    const std::lock_guard lock(mutex);
    times.push_back(std::chrono::duration<double, std::milli>(took).count());
    failures += !ok;
  }
  std::mutex mutex;
  std::vector<double> times;
  int failures = 0;
};

// Uploads its own save, has it offered back as to another device, and checks it.
void WellBehaved(const std::string& origin, Record& record) {
  for (int serial = 0; running; ++serial) {
    const auto next = Clock::now() + kGoodInterval;
    PlayerBase::UpdateGameDataRequest upload;
    upload.set_player_id("good");
    upload.set_hash_code("this device");
    upload.set_data(fmt::format("save {} {}", serial, std::string(4096, 'g')));
    auto start = Clock::now();
    BaseResponse uploaded;
    const auto upload_reply = Post(origin + "/player/105", Form(upload), kGoodTimeout);
    record.Note(Clock::now() - start, upload_reply && uploaded.ParseFromString(*upload_reply) &&
                                          uploaded.error_code() == 1);

    PlayerBase::DownloadGameDataRequest download;
    download.set_player_id("good");
    download.set_hash_code("another device");
    start = Clock::now();
    PlayerBase::DownloadGameDataResponse offered;
    const auto download_reply = Post(origin + "/player/106", Form(download), kGoodTimeout);
    record.Note(Clock::now() - start, download_reply && offered.ParseFromString(*download_reply) &&
                                          offered.data().data() == upload.data());
    std::this_thread::sleep_until(next);
  }
}

double Percentile(std::vector<double> times, double fraction) {
  if (times.empty()) return 0;
  const auto at = times.begin() + static_cast<std::ptrdiff_t>(fraction * (times.size() - 1));
  std::nth_element(times.begin(), at, times.end());
  return *at;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "Usage: server_soak SERVER SECONDS [slow] [idle] [inbox] [work]\n");
    return 2;
  }
  const std::vector<std::string_view> chosen(argv + 3, argv + argc);
  const auto runs = [&](std::string_view abuse) {
    return chosen.empty() || std::ranges::find(chosen, abuse) != chosen.end();
  };
  const auto length = std::chrono::seconds(std::stoi(argv[2]));
  const bool timed = kTimed && length >= kShortestTimedRun;
  signal(SIGPIPE, SIG_IGN);
  // The soak holds more connections than a process may have descriptors by default.
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  descriptors.rlim_cur = descriptors.rlim_max;
  setrlimit(RLIMIT_NOFILE, &descriptors);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const Platform::TemporaryFolder folder;
  std::string bundle(kBundleBytes, '\0');
  for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = static_cast<char>(i * 7919 >> 8);
  if (!Platform::ReplaceFile(folder.path() / "bundles" / kBundle, bundle)) return 1;
  const ServerProcess server(argv[1], folder.path());

  Record record;
  std::vector<std::jthread> clients;
  if (runs("slow")) clients.emplace_back(SlowReaders, server.port());
  if (runs("idle")) clients.emplace_back(IdleAndMalformed, server.port());
  if (runs("inbox")) clients.emplace_back(HugeInbox, server.origin(), server.port());
  if (runs("work")) clients.emplace_back(HeavyWork, server.origin());
  clients.emplace_back(WellBehaved, server.origin(), std::ref(record));

  bool passed = true;
  long most_memory = 0;
  size_t reported = 0;
  const auto start = Clock::now();
  const std::int64_t windows = std::clamp(length / kWindow, std::int64_t{1}, kMostWindows);
  for (std::int64_t window = 1; window <= windows; ++window) {
    long window_memory = 0;
    while (Clock::now() < start + length * window / windows && server.Alive()) {
      window_memory = std::max(window_memory, server.ResidentKilobytes());
      std::this_thread::sleep_for(milliseconds(200));
    }
    most_memory = std::max(most_memory, window_memory);
    const std::lock_guard lock(record.mutex);
    const std::vector<double> times(record.times.begin() + reported, record.times.end());
    reported = record.times.size();
    const double p99 = Percentile(times, 0.99);
    fmt::print("{:>5.0f} s: {} requests, p50 {:.1f} ms, p99 {:.1f} ms, most {:.1f} ms; {} MB\n",
               std::chrono::duration<double>(Clock::now() - start).count(), times.size(),
               Percentile(times, 0.5), p99, Percentile(times, 1), window_memory >> 10);
    std::fflush(stdout);
    passed = passed && (!timed || p99 <= kMostP99Milliseconds) && !times.empty();
    if (!server.Alive()) break;
  }
  running = false;
  clients.clear();
  const bool alive = server.Alive();
  fmt::print("{} requests, {} failed; the server at most {} MB{}\n", record.times.size(),
             record.failures, most_memory >> 10, alive ? "" : "; the server died");
  passed = passed && alive && record.failures == 0 && most_memory <= kMostServerKilobytes;
  fmt::print("{}\n", passed ? "passed" : "FAILED");
  return passed ? 0 : 1;
}
