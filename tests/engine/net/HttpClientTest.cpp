/*
 * Runs HttpClient against a real loopback server and checks replies, failures, form encoding,
 * pacing and cancelling. The server's handlers run on threads of their own, while the client's
 * callbacks are expected only inside poll, on the test's thread. The fetch helper joins the two:
 * it sends a request, checks that nothing has been delivered yet, then polls until the callback
 * sets its flag. Where a test has a server it is declared before the client, so the client is
 * destroyed while the server still runs.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace zv {
namespace {

// A loopback server on a free port, for the life of a test.
class Server {
 public:
  // Binding comes before the thread starts, so the port is known without a race. The wait for
  // is_running keeps a test from sending, or the destructor from stopping, before the server
  // listens.
  Server() {
    http.Get("/apps",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Three times the 500 ms timeout of the limits test, and long enough to stay in flight
      // through the paced frames of the pacing test.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    http.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, "text/plain");
    });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop makes the listening call return, and only then can join finish; destroying a thread that
  // is still joinable would end the program.
  ~Server() {
    http.stop();
    thread.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  httplib::Server http;
  int port = 0;
  std::thread thread;
};

// Polls as the frame would until the request is answered (bounded in time).
HttpResponse fetch(HttpClient& client, const std::function<void(HttpClient::Callback)>& send) {
  HttpResponse got;
  bool done = false;
  send([&](const HttpResponse& r) {
    got = r;
    done = true;
  });
  EXPECT_FALSE(done) << "a reply is delivered from poll, never from the request itself";
  // At most 400 polls 10 ms apart, about 4 s, so a lost reply fails the test instead of hanging
  // it.
  for (int i = 0; i < 400 && !done; ++i) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(done);
  return got;
}

TEST(HttpClientTest, RepliesFailuresAndLimits) {
  Server server;
  HttpOptions options;
  // 16 KiB lets the short reply through and stops the 64 KiB one, which still reports status 200
  // because the headers had arrived.
  options.maxResponseBytes = 16 * 1024;
  options.timeoutMs = 500;
  HttpClient client(options);

  struct Row {
    const char* path;
    bool ok;
    long status;
    // Null where the body is not compared.
    const char* body;
    const char* errorHas;
  };
  const Row rows[] = {
      {"/apps", true, 200, "hello", ""},
      {"/missing", false, 404, nullptr, "HTTP status 404"},
      {"/big", false, 200, "", "larger than"},
      {"/slow", false, 0, nullptr, "imeout"},
  };
  for (const Row& r : rows) {
    HttpResponse got = fetch(client, [&](HttpClient::Callback cb) { client.get(server.url(r.path), cb); });
    EXPECT_EQ(got.ok, r.ok) << r.path << ": " << got.error;
    EXPECT_EQ(got.status, r.status) << r.path;
    if (r.body) {
      EXPECT_EQ(got.body, r.body) << r.path;
    }
    EXPECT_NE(got.error.find(r.errorHas), std::string::npos) << r.path << ": " << got.error;
  }
}

TEST(HttpClientTest, FormPostKeepsFieldOrderAndEscapes) {
  Server server;
  HttpClient client;
  HttpResponse got = fetch(client, [&](HttpClient::Callback cb) {
    client.postForm(server.url("/form"), {{"Action", "clickApp"}, {"package", "a b&c"}}, cb);
  });
  EXPECT_TRUE(got.ok) << got.error;
  // The handler echoes the raw body, so this is what was sent: a space becomes %20, and an
  // ampersand inside a value becomes %26 so that it cannot split the field.
  EXPECT_EQ(got.body, "Action=clickApp&package=a%20b%26c");
  // Unreserved characters stay; every other byte, UTF-8 included, is escaped in capitals.
  EXPECT_EQ(formEncode({{"k=~", "A-z_0.9/é+%"}}), "k%3D~=A-z_0.9%2F%C3%A9%2B%25");
}

TEST(HttpClientTest, RefusedConnectionAndOtherSchemesFailCleanly) {
  HttpClient client;
  for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
    HttpResponse got = fetch(client, [&](HttpClient::Callback cb) { client.get(url, cb); });
    EXPECT_FALSE(got.ok) << url;
    EXPECT_FALSE(got.error.empty()) << url;
  }
}

// Headless frames run far faster than real time; with pacing on, a frame with a transfer in flight
// lasts its real frame time, and a frame with nothing in flight does not wait at all.
TEST(HttpClientTest, PacingKeepsFramesInStepWithTheClockOnlyWhileATransferIsInFlight) {
  Server server;
  Time time;
  time.unscaledDelta = 0.05;
  HttpClient client;
  client.paceTo(&time);
  auto seconds = [](auto from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  };
  auto idle = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) client.poll();
  // Three paced frames would take about 0.15 s, so staying under 0.04 s shows that none waited.
  EXPECT_LT(seconds(idle), 0.04);
  bool done = false;
  client.get(server.url("/slow"), [&](const HttpResponse&) { done = true; });
  client.poll();
  auto paced = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) client.poll();
  // Four frames of 0.05 s make 0.20 s; 0.01 s is allowed for timer error. The server answers only
  // after 1.5 s, so the transfer is in flight throughout.
  EXPECT_GE(seconds(paced), 4 * 0.05 - 0.01);
  EXPECT_FALSE(done);
  client.paceTo(nullptr);
}

TEST(HttpClientTest, CancelledRequestNeverCallsBack) {
  Server server;
  HttpClient client;
  bool called = false;
  auto id = client.get(server.url("/apps"), [&](const HttpResponse&) { called = true; });
  // Cancelled before the first poll, so the callback has had no chance to run; the 20 polls below
  // then give a loopback reply about 100 ms to turn up.
  client.cancel(id);
  for (int i = 0; i < 20; ++i) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(client.pending(), 0u);
}

}  // namespace
}  // namespace zv
