/*
 * Opens libcurl at run time and fills a table of function pointers from it. The first call to
 * api() does all the work in the constructor of a static object, which finds each function and
 * then runs libcurl's global set-up; later calls return that stored result, whether success or
 * failure.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace zv::curl {

namespace {

// The soname the development package links against; the runtime package provides it.
constexpr const char* kLibrary = "libcurl.so.4";

template <typename F>
bool find(void* lib, const char* name, F& out, std::string& why) {
  out = reinterpret_cast<F>(dlsym(lib, name));
  // Keeps the first reason found, so a later miss cannot overwrite it.
  if (!out && why.empty()) why = std::string(kLibrary) + " has no " + name;
  return out != nullptr;
}

struct Loaded {
  Api api{};
  void* lib = nullptr;
  std::string why;
  bool ok = false;

  Loaded() {
    lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      // dlerror() may return null, and building a std::string from null is undefined, hence the
      // check below.
      const char* e = dlerror();
      why = std::string("cannot open ") + kLibrary + (e ? std::string(": ") + e : std::string());
      return;
    }
    // The chain stops at the first missing function, so `why` names that one and the entries after
    // it stay null.
    bool all = find(lib, "curl_global_init", api.global_init, why) &&
               find(lib, "curl_global_cleanup", api.global_cleanup, why) &&
               find(lib, "curl_easy_init", api.easy_init, why) &&
               find(lib, "curl_easy_setopt", api.easy_setopt, why) &&
               find(lib, "curl_easy_getinfo", api.easy_getinfo, why) &&
               find(lib, "curl_easy_cleanup", api.easy_cleanup, why) &&
               find(lib, "curl_easy_strerror", api.easy_strerror, why) &&
               find(lib, "curl_multi_init", api.multi_init, why) &&
               find(lib, "curl_multi_add_handle", api.multi_add_handle, why) &&
               find(lib, "curl_multi_remove_handle", api.multi_remove_handle, why) &&
               find(lib, "curl_multi_perform", api.multi_perform, why) &&
               find(lib, "curl_multi_poll", api.multi_poll, why) &&
               find(lib, "curl_multi_info_read", api.multi_info_read, why) &&
               find(lib, "curl_multi_cleanup", api.multi_cleanup, why);
    if (!all) return;
    if (CURLcode c = api.global_init(CURL_GLOBAL_DEFAULT); c != CURLE_OK) {
      why = "curl_global_init failed (" + std::to_string(static_cast<int>(c)) + ")";
      return;
    }
    // Set only once the global set-up has succeeded; the destructor relies on it to pair the
    // clean-up with that set-up.
    ok = true;
  }

  // The library stays mapped: its TLS library may have left exit handlers behind.
  ~Loaded() {
    if (ok) api.global_cleanup();
  }
};

}  // namespace

const Api* api(std::string* why) {
  // A function-local static is built once even if threads race to the first call. A failed load is
  // not tried again.
  static Loaded loaded;
  if (why) *why = loaded.why;
  return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace zv::curl
