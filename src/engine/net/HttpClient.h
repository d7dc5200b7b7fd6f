#pragma once
// HTTP requests on libcurl's multi interface, polled once a frame on the main thread, so every reply
// reaches the game where all game code runs. Timeouts and a response-size cap keep a bad server from
// holding or flooding the game; https is verified (libcurl's default) and only http(s) is spoken.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace zv {

struct HttpResponse {
  bool ok = false;  // transfer completed with a 2xx status
  long status = 0;  // HTTP status, 0 when no reply came
  std::string body;
  std::string error;  // why it failed, for the log
};

struct HttpOptions {
  long timeoutMs = 10000;  // whole transfer, wall-clock
  long connectTimeoutMs = 5000;
  size_t maxResponseBytes = 4u << 20;
};

struct Time;

class HttpClient : public EngineSystem {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using RequestId = uint64_t;

  explicit HttpClient(HttpOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId get(const std::string& url, Callback done) { return get(url, std::move(done), options_); }
  RequestId get(const std::string& url, Callback done, const HttpOptions& limits);
  // A form-encoded POST (application/x-www-form-urlencoded); fields are sent in the order given.
  RequestId postForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                     Callback done) {
    return postForm(url, fields, std::move(done), options_);
  }
  RequestId postForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                     Callback done, const HttpOptions& limits);
  // Drops a request; its callback never runs.
  void cancel(RequestId id);
  size_t pending() const { return requests_.size() + unstarted_.size(); }

  // Moves transfers on and runs the callbacks of finished ones (frame step 3). Never blocks, unless
  // pacing is on.
  void poll();
  void afterUpdate() override { poll(); }

  // Headless runs play frames far faster than real time, which would make every network timeout
  // last hundreds of game seconds and a script's waits meaningless. With pacing on, a frame with
  // a transfer in flight waits on the sockets until the frame's real time (from `time`) has passed,
  // so game time keeps in step with the wall clock while a reply is awaited. Null turns it off.
  void paceTo(const Time* time) { pace_ = time; }
  // The clock frames are paced to, or null. Other work on a worker (a decode) is waited for the same way.
  const Time* pacedTo() const { return pace_; }

 private:
  struct Request;
  RequestId start(const std::string& url, const std::string* formBody, Callback done,
                  const HttpOptions& limits);
  void pace();
  void collectFinished(std::vector<std::unique_ptr<Request>>& finished);
  static size_t onData(char* data, size_t size, size_t count, void* user);

  HttpOptions options_;
  void* multi();  // made at the first request
  void* multi_ = nullptr;
  RequestId nextId_ = 1;
  std::map<RequestId, std::unique_ptr<Request>> requests_;
  std::vector<std::unique_ptr<Request>> unstarted_;  // failed before a transfer began
  const Time* pace_ = nullptr;
  std::chrono::steady_clock::time_point lastPoll_{};
};

// "a=1&b=two%20words": the body of a form-encoded POST.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace zv
