// The HTTP client of a browser page: the same requests, limits and answers as on the desktop, carried
// by the browser's fetch (Emscripten's, on XMLHttpRequest). Replies arrive between frames and wait
// for the next poll(), so every callback still runs in frame step 3 on the game's thread. The browser
// follows redirects and checks certificates itself; the whole-transfer timeout also covers connecting.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/net/HttpClient.h"

namespace zv {

namespace {

// What the browser's callbacks fill in.
struct Transfer {
  emscripten_fetch_t* fetch = nullptr;
  HttpResponse response;
  size_t cap = 0;
  bool finished = false;
};

bool speaksHttp(const std::string& url) {
  auto starts = [&](const char* scheme) {
    size_t n = std::strlen(scheme);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// Ends the transfer where it is. Emscripten's close alone would leave the request running and writing
// into the freed handle when it ends, so the request itself is aborted first; that marks the handle
// done, and the close then frees it without calling back.
void stop(emscripten_fetch_t* fetch) {
  EM_ASM(
      {
        var xhr = Fetch.xhrs[$0 - 1];
        if (xhr) xhr.abort();
      },
      fetch->id);
  emscripten_fetch_close(fetch);
}

void finish(Transfer& r, emscripten_fetch_t* fetch, bool stopFirst) {
  r.finished = true;
  r.fetch = nullptr;
  if (stopFirst)
    stop(fetch);
  else
    emscripten_fetch_close(fetch);
}

void onSuccess(emscripten_fetch_t* fetch) {
  auto& r = *static_cast<Transfer*>(fetch->userData);
  r.response.status = fetch->status;
  if (fetch->numBytes > r.cap) {
    r.response.error = "response larger than " + std::to_string(r.cap) + " bytes";
  } else {
    r.response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    r.response.ok = true;
  }
  finish(r, fetch, false);
}

void onError(emscripten_fetch_t* fetch) {
  auto& r = *static_cast<Transfer*>(fetch->userData);
  r.response.status = fetch->status;
  if (fetch->status >= 100 && fetch->status < 600)
    r.response.error = "HTTP status " + std::to_string(fetch->status);
  else
    r.response.error =
        std::string("no reply (") + (fetch->statusText[0] ? fetch->statusText : "network error") + ")";
  if (r.response.status >= 600) r.response.status = 0;
  finish(r, fetch, false);
}

void onProgress(emscripten_fetch_t* fetch) {
  auto& r = *static_cast<Transfer*>(fetch->userData);
  uint64_t seen = std::max(fetch->dataOffset + fetch->numBytes, fetch->totalBytes);
  if (seen <= r.cap || r.finished) return;
  r.response.status = fetch->status;
  r.response.error = "response larger than " + std::to_string(r.cap) + " bytes";
  finish(r, fetch, true);
}

}  // namespace

struct HttpClient::Request : Transfer {
  RequestId id = 0;
  std::string body;  // the POST body must live as long as the transfer
  Callback done;
};

HttpClient::HttpClient(HttpOptions options) : options_(options) {}

HttpClient::~HttpClient() {
  for (auto& [id, r] : requests_)
    if (r->fetch) stop(r->fetch);
}

HttpClient::RequestId HttpClient::start(const std::string& url, const std::string* formBody, Callback done,
                                        const HttpOptions& limits) {
  auto r = std::make_unique<Request>();
  r->id = nextId_++;
  r->done = std::move(done);
  r->cap = limits.maxResponseBytes;
  RequestId id = r->id;
  if (!speaksHttp(url)) {
    // Answered at the next poll, as a failed transfer would be.
    r->response.error = "only http and https addresses are fetched";
    unstarted_.push_back(std::move(r));
    return id;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, formBody ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits.timeoutMs > 0 ? limits.timeoutMs : 0);
  attr.onsuccess = &onSuccess;
  attr.onerror = &onError;
  attr.onprogress = &onProgress;
  attr.userData = static_cast<Transfer*>(r.get());
  static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (formBody) {
    r->body = *formBody;
    attr.requestData = r->body.data();
    attr.requestDataSize = r->body.size();
    attr.requestHeaders = kFormHeaders;
  }
  Request* raw = r.get();
  requests_[id] = std::move(r);
  raw->fetch = emscripten_fetch(&attr, url.c_str());
  if (!raw->fetch && !raw->finished) {
    raw->response.error = "cannot start a transfer";
    raw->finished = true;
  }
  return id;
}

void HttpClient::cancel(RequestId id) {
  std::erase_if(unstarted_, [id](const std::unique_ptr<Request>& r) { return r->id == id; });
  auto it = requests_.find(id);
  if (it == requests_.end()) return;
  if (it->second->fetch) {
    it->second->finished = true;  // the abort may call back; nothing more is to come of it
    stop(it->second->fetch);
  }
  requests_.erase(it);
}

void HttpClient::poll() {
  // Finished transfers leave the table first, then their callbacks run: a callback may start or
  // cancel requests of its own.
  std::vector<std::unique_ptr<Request>> finished = std::move(unstarted_);
  unstarted_.clear();
  for (auto it = requests_.begin(); it != requests_.end();) {
    if (it->second->finished) {
      finished.push_back(std::move(it->second));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& r : finished)
    if (r->done) r->done(r->response);
}

}  // namespace zv
