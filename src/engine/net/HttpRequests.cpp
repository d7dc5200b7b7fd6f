#include "engine/net/HttpClient.h"

// What a request is, apart from how it travels: the desktop's transfers go through libcurl
// (HttpClient.cpp), a browser page's through its fetch.
namespace zv {

namespace {
// Percent-encoding as RFC 3986 has it: unreserved characters stay, every other byte is %XX.
void escapeInto(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}
}  // namespace

std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (auto& [k, v] : fields) {
    if (!out.empty()) out += '&';
    escapeInto(out, k);
    out += '=';
    escapeInto(out, v);
  }
  return out;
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

}  // namespace zv
