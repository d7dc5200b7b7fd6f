/*
 * Renders a Value as short readable text by its kind; strings are quoted, so the text "none"
 * differs from an empty value.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"

namespace zv {

std::string Value::describe() const {
  switch (kind) {
    case Kind::None:
      return "none";
    case Kind::Bool:
      return boolean ? "true" : "false";
    case Kind::Number: {
      // Whole numbers print in full: 1234567 stays so, where %.6g would give 1.23457e+06.
      if (std::floor(number) == number && std::abs(number) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", number);
        return buf;
      }
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.6g", number);
      return buf;
    }
    case Kind::String:
      return "\"" + text + "\"";
    case Kind::Object:
      return object ? object->path() : "null";
  }
  return "none";
}

}  // namespace zv
