/*
 * Runs HTTP transfers on libcurl's multi interface without a thread of its own. start() sets up a
 * transfer and files it by id, poll() drives the transfers and calls back for those that finished,
 * and cancel() drops one still pending. A request that could not start waits in a separate list,
 * so its failure also arrives through poll() and not from inside start().
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Time.h"
#include "engine/net/CurlLibrary.h"

namespace zv {

struct HttpClient::Request {
  RequestId id = 0;
  CURL* easy = nullptr;
  std::string body;  // the POST body must live as long as the transfer
  HttpResponse response;
  Callback done;
  size_t cap = 0;
  // Tells onData's own stop apart from other write errors, since libcurl reports both with the
  // same code.
  bool tooLarge = false;
};

// libcurl and its TLS library are opened and set up at the first request, not with the client: most
// runs of the game never download anything, and the set-up costs megabytes and milliseconds at start.
HttpClient::HttpClient(HttpOptions options) : options_(options) {}

// Made once and kept. A null result is not kept, so the next request tries again.
void* HttpClient::multi() {
  if (!multi_)
    if (const curl::Api* c = curl::api()) multi_ = c->multi_init();
  return multi_;
}

// Each easy handle leaves the multi handle before it is freed, and the multi handle goes last, as
// libcurl requires. Callbacks of pending requests are not run.
HttpClient::~HttpClient() {
  const curl::Api* c = multi_ ? curl::api() : nullptr;
  for (auto& [id, r] : requests_)
    if (c && r->easy) {
      c->multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
      c->easy_cleanup(r->easy);
    }
  if (c) c->multi_cleanup(static_cast<CURLM*>(multi_));
}

size_t HttpClient::onData(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Request*>(user);
  size_t n = size * count;
  // A body may reach the cap exactly. With a cap of 1000 and 900 bytes held, a chunk of 100 fits,
  // while one of 101 is refused whole.
  if (r->response.body.size() + n > r->cap) {
    r->tooLarge = true;
    return 0;  // makes libcurl stop the transfer
  }
  r->response.body.append(data, n);
  return n;
}

HttpClient::RequestId HttpClient::start(const std::string& url, const std::string* formBody, Callback done,
                                        const HttpOptions& limits) {
  auto r = std::make_unique<Request>();
  r->id = nextId_++;
  r->done = std::move(done);
  r->cap = limits.maxResponseBytes;
  RequestId id = r->id;
  std::string why;
  const curl::Api* c = curl::api(&why);
  CURLM* m = c ? static_cast<CURLM*>(multi()) : nullptr;
  r->easy = m ? c->easy_init() : nullptr;
  if (!r->easy) {
    // Answered at the next poll, as a failed transfer would be.
    r->response.error = why.empty() ? std::string("cannot start a transfer") : why;
    unstarted_.push_back(std::move(r));
    return id;
  }
  CURL* e = r->easy;
  // MAXFILESIZE refuses a reply whose declared length is too big; onData enforces the same limit
  // on the bytes that really arrive. NOSIGNAL keeps libcurl's timeouts from using process-wide
  // signals.
  auto set = c->easy_setopt;
  set(e, CURLOPT_URL, url.c_str());
  set(e, CURLOPT_PROTOCOLS_STR, "http,https");
  set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(e, CURLOPT_FOLLOWLOCATION, 1L);
  set(e, CURLOPT_MAXREDIRS, 5L);
  set(e, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  set(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  set(e, CURLOPT_NOSIGNAL, 1L);
  set(e, CURLOPT_SSL_VERIFYPEER, 1L);
  set(e, CURLOPT_SSL_VERIFYHOST, 2L);
  set(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxResponseBytes));
  curl_write_callback write = &HttpClient::onData;
  set(e, CURLOPT_WRITEFUNCTION, write);
  set(e, CURLOPT_WRITEDATA, static_cast<void*>(r.get()));
  set(e, CURLOPT_PRIVATE, static_cast<void*>(r.get()));
  if (formBody) {
    r->body = *formBody;
    set(e, CURLOPT_POST, 1L);
    set(e, CURLOPT_POSTFIELDS, r->body.c_str());
    set(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r->body.size()));
  }
  c->multi_add_handle(m, e);
  // Moving the unique_ptr leaves the Request where it is, so the pointers libcurl holds to it and
  // to its body stay valid.
  requests_[id] = std::move(r);
  return id;
}

void HttpClient::cancel(RequestId id) {
  std::erase_if(unstarted_, [id](const std::unique_ptr<Request>& r) { return r->id == id; });
  auto it = requests_.find(id);
  if (it == requests_.end()) return;
  // An entry in requests_ exists only if the library loaded and the multi handle was made, so
  // neither is checked for null here.
  const curl::Api* c = curl::api();
  c->multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  c->easy_cleanup(it->second->easy);
  requests_.erase(it);
}

void HttpClient::pace() {
  auto now = std::chrono::steady_clock::now();
  // The first poll has no earlier one to measure from, so it does not wait; nor does a poll with
  // no transfer under way.
  if (pace_ && !requests_.empty() && lastPoll_.time_since_epoch().count() != 0) {
    auto* multi = static_cast<CURLM*>(multi_);
    const curl::Api* c = curl::api();
    auto due = lastPoll_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(pace_->unscaledDelta));
    int running = static_cast<int>(requests_.size());
    // Stop early once a transfer has finished: its reply is what the frame waits for.
    while (now < due && running == static_cast<int>(requests_.size())) {
      // The count is cut to whole milliseconds, so 0.4 ms left would become 0 and the loop would
      // spin without sleeping; adding 1 makes it wait 1 ms.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count() + 1;
      c->multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
      c->multi_perform(multi, &running);
      now = std::chrono::steady_clock::now();
    }
  }
  lastPoll_ = now;
}

void HttpClient::poll() {
  pace();
  // Finished transfers first leave libcurl, then their callbacks run: a callback may start or cancel
  // requests of its own.
  std::vector<std::unique_ptr<Request>> finished = std::move(unstarted_);
  // A moved-from vector has no promised contents. Clearing it lets callbacks below add failed
  // starts, which are answered at the next poll.
  unstarted_.clear();
  if (!requests_.empty()) collectFinished(finished);
  for (auto& r : finished)
    if (r->done) r->done(r->response);
}

void HttpClient::collectFinished(std::vector<std::unique_ptr<Request>>& finished) {
  const curl::Api* c = curl::api();
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  c->multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = c->multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    char* priv = nullptr;
    c->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto* raw = reinterpret_cast<Request*>(priv);
    auto it = raw ? requests_.find(raw->id) : requests_.end();
    if (it == requests_.end()) continue;
    Request& r = *it->second;
    c->easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.response.status);
    // Copied out now, because the message is no longer valid once its handle is removed from the
    // multi handle.
    CURLcode code = msg->data.result;
    // Size is tested first: a stop made by onData also shows as a failed transfer, and would
    // otherwise be reported as a plain write error. The partial body is dropped here, but a reply
    // with a status such as 404 keeps its body beside the error.
    if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.response.error = "response larger than " + std::to_string(r.cap) + " bytes";
      r.response.body.clear();
    } else if (code != CURLE_OK) {
      r.response.error = c->easy_strerror(code);
    } else if (r.response.status < 200 || r.response.status >= 300) {
      r.response.error = "HTTP status " + std::to_string(r.response.status);
    } else {
      r.response.ok = true;
    }
    c->multi_remove_handle(multi, r.easy);
    c->easy_cleanup(r.easy);
    r.easy = nullptr;
    // Ownership moves out before the erase, so the Request outlives its map entry until poll() has
    // run its callback.
    finished.push_back(std::move(it->second));
    requests_.erase(it);
  }
}

}  // namespace zv
