/*
 * Runs HTTP transfers without threads of its own: start() sets up a libcurl handle and adds it to
 * the shared multi handle, and poll() drives them all, sorts the finished ones into success or
 * error and calls back. A request is owned by the map from start() until it finishes, is cancelled
 * or the client is destroyed. Only its raw address is given to libcurl, so a handle is always
 * detached before its request is freed.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include "engine/core/Time.h"

namespace zv {

// Kept behind a unique_ptr so that its address stays fixed when ownership moves: libcurl holds
// that address for onData() and poll().
struct HttpClient::Request {
  RequestId id = 0;
  CURL* easy = nullptr;
  std::string body;  // the POST body must live as long as the transfer
  HttpResponse response;
  Callback done;
  size_t cap = 0;
  bool tooLarge = false;
};

namespace {
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};
// The static is built on the first call only, and cleaned up at program exit.
void ensureCurl() {
  static CurlGlobal global;
}
}  // namespace

// Names and values are escaped separately, so a separator inside a value cannot split the field: a
// = "1&2" becomes a=1%262.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  ensureCurl();
  std::string out;
  for (auto& [k, v] : fields) {
    if (!out.empty()) out += '&';
    char* ek = curl_easy_escape(nullptr, k.c_str(), static_cast<int>(k.size()));
    char* ev = curl_easy_escape(nullptr, v.c_str(), static_cast<int>(v.size()));
    out += ek ? ek : "";
    out += '=';
    out += ev ? ev : "";
    curl_free(ek);
    curl_free(ev);
  }
  return out;
}

HttpClient::HttpClient(HttpOptions options) : options_(options) {
  ensureCurl();
  multi_ = curl_multi_init();
}

// Unfinished requests are dropped without running their callbacks. The easy handles go before the
// multi handle they were added to.
HttpClient::~HttpClient() {
  for (auto& [id, r] : requests_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
    curl_easy_cleanup(r->easy);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// The cap is tested before appending: with a cap of 10 and 8 bytes stored, a chunk of 4 is refused
// whole. The flag lets poll() tell this stop from other write errors.
size_t HttpClient::onData(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Request*>(user);
  size_t n = size * count;
  if (r->response.body.size() + n > r->cap) {
    r->tooLarge = true;
    return 0;  // makes libcurl stop the transfer
  }
  r->response.body.append(data, n);
  return n;
}

HttpClient::RequestId HttpClient::get(const std::string& url, Callback done, const HttpOptions& limits) {
  return start(url, nullptr, std::move(done), limits);
}

HttpClient::RequestId HttpClient::postForm(const std::string& url,
                                           const std::vector<std::pair<std::string, std::string>>& fields,
                                           Callback done, const HttpOptions& limits) {
  std::string body = formEncode(fields);
  return start(url, &body, std::move(done), limits);
}

HttpClient::RequestId HttpClient::start(const std::string& url, const std::string* formBody, Callback done,
                                        const HttpOptions& limits) {
  auto r = std::make_unique<Request>();
  r->id = nextId_++;
  r->done = std::move(done);
  r->cap = limits.maxResponseBytes;
  r->easy = curl_easy_init();
  CURL* e = r->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  // Keeps libcurl from using signals for its timeouts.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Stops a reply whose announced length is over the cap; onData() covers those that announce
  // none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxResponseBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::onData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
  if (formBody) {
    // libcurl does not copy POSTFIELDS, and the caller's string is gone once postForm() returns,
    // so the request keeps its own copy and the pointer is taken from that.
    r->body = *formBody;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r->body.size()));
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  // Read before the move below empties r. Nothing is sent until poll() next drives the multi
  // handle.
  RequestId id = r->id;
  requests_[id] = std::move(r);
  return id;
}

// An unknown or already finished id is ignored.
void HttpClient::cancel(RequestId id) {
  auto it = requests_.find(id);
  if (it == requests_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  requests_.erase(it);
}

// The first poll has no earlier time to measure from, so it only records one.
void HttpClient::pace() {
  auto now = std::chrono::steady_clock::now();
  if (pace_ && !requests_.empty() && lastPoll_.time_since_epoch().count() != 0) {
    auto* multi = static_cast<CURLM*>(multi_);
    auto due = lastPoll_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(pace_->unscaledDelta));
    // Starts at the full count so that the loop is entered; curl_multi_perform() then lowers it
    // when a transfer ends.
    int running = static_cast<int>(requests_.size());
    // Stop early once a transfer has finished: its reply is what the frame waits for.
    while (now < due && running == static_cast<int>(requests_.size())) {
      // The cast drops fractions, so 1 is added: 0.4 ms left waits 1 ms rather than spinning on a
      // zero timeout, and 15.6 ms waits 16.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count() + 1;
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
      curl_multi_perform(multi, &running);
      now = std::chrono::steady_clock::now();
    }
  }
  lastPoll_ = now;
}

void HttpClient::poll() {
  pace();
  if (requests_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  // Finished transfers first leave libcurl, then their callbacks run: a callback may start or cancel
  // requests of its own.
  std::vector<std::unique_ptr<Request>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Request* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
    auto it = raw ? requests_.find(raw->id) : requests_.end();
    if (it == requests_.end()) continue;
    Request& r = *it->second;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.response.status);
    // Copied out now, because removing the handle below invalidates msg.
    CURLcode code = msg->data.result;
    // Size is checked first, since a stop by onData() would otherwise be reported as a plain write
    // error. The partial body is dropped here, whereas a reply with a bad HTTP status keeps its
    // body.
    if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.response.error = "response larger than " + std::to_string(r.cap) + " bytes";
      r.response.body.clear();
    } else if (code != CURLE_OK) {
      r.response.error = curl_easy_strerror(code);
    } else if (r.response.status < 200 || r.response.status >= 300) {
      r.response.error = "HTTP status " + std::to_string(r.response.status);
    } else {
      r.response.ok = true;
    }
    curl_multi_remove_handle(multi, r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
    finished.push_back(std::move(it->second));
    requests_.erase(it);
  }
  // These requests have left the map, so callbacks can change it without disturbing this loop, and
  // the response lives until the function returns.
  for (auto& r : finished)
    if (r->done) r->done(r->response);
}

}  // namespace zv
