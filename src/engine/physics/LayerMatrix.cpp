/*
 * Turns JSON text into a symmetric table of layer pairs and a substep count. The loader hands the
 * file's text to the parser, which fills a local copy and assigns it to the caller's settings only
 * once every check has passed. The first error ends the checks, is logged and puts the caller's
 * settings back to defaults, so half-read settings never take effect.
 */
#include "engine/physics/LayerMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace zv {

void LayerMatrix::set(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  // Both directions change together, so collide(8, 9) and collide(9, 8) agree. The pair [30, 30]
  // clears one bit twice, and layer 30 then ignores itself.
  if (collide) {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

bool loadPhysicsSettings(const std::string& path, PhysicsSettings& out, Log& log) {
  const JsonFileText read = readJsonText(path);
  // `out` is left untouched here, so it holds the defaults only if the caller passed it in fresh.
  if (read.missing) return true;
  if (!read.error.empty()) {
    log.write("error", path + ": " + read.error + "; physics uses its defaults");
    out = PhysicsSettings{};
    return false;
  }
  return parsePhysicsSettings(read.text, path, out, log);
}

bool parsePhysicsSettings(std::string_view text, const std::string& path, PhysicsSettings& out, Log& log) {
  nlohmann::json doc;
  PhysicsSettings parsed;
  std::string error = parseJson(text, doc);
  if (error.empty() && !doc.is_object()) {
    error = "not a JSON object";
  } else if (error.empty()) {
    if (doc.contains("ignore")) {
      const auto& list = doc["ignore"];
      if (!list.is_array()) error = "$.ignore: expected an array of [layer, layer] pairs";
      for (size_t i = 0; error.empty() && list.is_array() && i < list.size(); ++i) {
        const auto& p = list[i];
        bool ok = p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer();
        // get<int>() throws on a non-number, so it runs only after the shape check.
        int a = ok ? p[0].get<int>() : -1, b = ok ? p[1].get<int>() : -1;
        if (!ok || a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount)
          error = "$.ignore[" + std::to_string(i) + "]: expected [a, b] with layers 0..31";
        else
          parsed.layers.set(a, b, false);
      }
    }
    if (error.empty() && doc.contains("substeps")) {
      const auto& s = doc["substeps"];
      if (!s.is_number_integer() || s.get<int>() < 1 || s.get<int>() > 20)
        error = "$.substeps: expected a whole number 1..20";
      else
        parsed.substeps = s.get<int>();
    }
  }
  if (!error.empty()) {
    log.write("error", path + ": " + error + "; physics uses its defaults");
    out = PhysicsSettings{};
    return false;
  }
  out = parsed;
  return true;
}

}  // namespace zv
