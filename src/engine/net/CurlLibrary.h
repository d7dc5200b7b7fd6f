#pragma once
// libcurl, opened the first time the game makes a request. Most runs never download anything, and
// linking it at start maps its TLS, Kerberos and LDAP libraries (a few megabytes, and their start-up)
// into every run; so the game uses the library's own header and finds its functions at run time.
#include <curl/curl.h>

#include <string>

namespace zv::curl {

struct Api {
  CURLcode (*global_init)(long flags);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  void (*easy_cleanup)(CURL* easy);
  const char* (*easy_strerror)(CURLcode code);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned count, int timeoutMs, int* ready);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
  CURLMcode (*multi_cleanup)(CURLM* multi);
};

// The library, opened and set up on the first call; nullptr when it cannot be (the reason, the same
// every call, in `why`).
const Api* api(std::string* why = nullptr);

}  // namespace zv::curl
