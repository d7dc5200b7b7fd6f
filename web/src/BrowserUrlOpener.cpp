#include "BrowserUrlOpener.h"

#include "engine/core/Log.h"

namespace zv::web {

bool BrowserUrlOpener::launch(const std::string& url, Log& log) {
  // The address was checked (http, https or market, printable ASCII) before it reaches here. With
  // "noopener" the browser hands back no window even when it opened one, so only a thrown error
  // counts as a failure.
  int ok = EM_ASM_INT(
      {
        try {
          window.open(UTF8ToString($0), '_blank', 'noopener');
          return 1;
        } catch (e) {
          return 0;
        }
      },
      url.c_str());
  if (!ok) log.write("error", "the browser would not open " + url);
  return ok != 0;
}

}  // namespace zv::web
