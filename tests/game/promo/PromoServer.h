#pragma once
// A cross-promotion endpoint on loopback for the tests: answers the app list, the click reports and
// the icons as a test sets them up, and records every request it saw. It binds a free port and
// stops by itself with the test; a held reply waits at most `kHoldLimit`.
#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "render/PngWriter.h"

namespace zv::game::test {

struct SeenRequest {
  std::string method, path, body, contentType;
};

class PromoServer {
 public:
  static constexpr std::chrono::seconds kHoldLimit{14};

  std::string list = "apps:";                // the body of the app list reply
  int clickStatus = 200;                     // status of a click report's reply
  bool holdList = false;                     // never answer the list (until the test ends)
  std::map<std::string, std::string> files;  // path → icon bytes

  PromoServer() {
    http.Post("/arabalar/vexta.php", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      std::string action = req.has_param("Action") ? req.get_param_value("Action") : "";
      if (action == "clickApp") {
        res.status = clickStatus;
        res.set_content("ok", "text/plain");
        return;
      }
      if (holdList) {
        std::unique_lock lock(mutex);
        released.wait_for(lock, kHoldLimit, [this] { return stopping; });
      }
      res.set_content(list, "text/plain");
    });
    http.Get(R"(/icons/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      int now = ++inFlight;
      {
        std::lock_guard lock(mutex);
        maxInFlight = std::max(maxInFlight, now);
      }
      record(req);
      // Long enough that a second download started meanwhile would overlap this one.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      auto it = files.find(req.path.substr(7));
      if (it == files.end()) {
        res.status = 404;
      } else {
        res.set_content(it->second, "image/png");
      }
      --inFlight;
    });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromoServer() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    released.notify_all();
    http.stop();
    thread.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
  std::string endpoint() const { return base() + "/arabalar/vexta.php"; }
  std::string icon(const std::string& name) const { return base() + "/icons/" + name; }

  std::vector<SeenRequest> seen() {
    std::lock_guard lock(mutex);
    return requests;
  }
  std::vector<std::string> bodies(const std::string& method) {
    std::vector<std::string> out;
    for (auto& r : seen())
      if (r.method == method) out.push_back(method == "GET" ? r.path : r.body);
    return out;
  }
  int mostAtOnce() {
    std::lock_guard lock(mutex);
    return maxInFlight;
  }

  // A PNG of `w` × `h` pixels of one colour.
  static std::string png(int w, int h) {
    std::string path =
        ::testing::TempDir() + "promo_icon_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
    EXPECT_EQ(render::writePng(path, w, h, rgba), "");
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  httplib::Server http;

 private:
  void record(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    requests.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
  }
  std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  std::vector<SeenRequest> requests;
  std::atomic<int> inFlight{0};
  int maxInFlight = 0;
  int port = 0;
  std::thread thread;
};

}  // namespace zv::game::test
