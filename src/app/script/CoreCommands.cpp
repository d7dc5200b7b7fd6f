// The engine's own script commands: scenes, time, store, operations, buttons, fields, input, dump.
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/script/ScriptRunner.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Widgets.h"

namespace zv::app {

namespace {

using Words = std::vector<std::string>;

// Reads one whole word as a finite number. On failure `out` may still have been written, since
// strtod runs before the last test, so a caller must not use it after false.
bool number(const std::string& s, double& out) {
  // Without this an empty word would pass as 0: strtod converts nothing and leaves `end` on the
  // terminator, which the last test takes for success.
  if (s.empty()) return false;
  // Plain decimal only: strtod would also read hexadecimal ("0x10" is 16), "inf" and "nan".
  if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be used up: for "12e" strtod stops after 12 and `end` points at the "e",
  // so it fails. The finite test refuses overflow, as "1e999" comes back as infinity.
  return *end == 0 && std::isfinite(out);
}

// A touch id as the input model keeps it.
bool touchId(const std::string& s, int& out) {
  double d = 0;
  // The range is tested while the value is still a double, because converting a double that does
  // not fit an int is undefined. "3" and "3.0" pass; "1.5", "-1" and "2147483648" do not.
  if (!number(s, d) || d != std::floor(d) || d < 0 || d > 2147483647.0) return false;
  out = static_cast<int>(d);
  return true;
}

// A check's target, or false with what is wrong in `error` (checks report through `error`, not a
// returned message as commands do).
bool resolveForCheck(ScriptRunner& r, const std::string& name, Target& t, std::string& error) {
  error = r.targets().resolve(name, t);
  return error.empty();
}

// Valid UTF-8 stays as it is; every byte that is not part of a valid sequence becomes the text \xNN, so a
// dump shows a key or text read from a damaged save as it is instead of failing.
std::string escapeInvalidUtf8(const std::string& s) {
  // Walks the bytes from the front. `len` is the length of the valid sequence starting at `i`, and
  // 0 means there is none. A text cut short at its end is handled too, since `cont` is false past
  // the last byte.
  std::string out;
  out.reserve(s.size());
  auto cont = [&](size_t i) { return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; };
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    if (c < 0x80) {
      len = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      // Lead bytes C0 and C1 are left out because they could only spell ASCII characters in an
      // overlong form. C3 A9 gives 2; C3 followed by "(" gives 0.
      len = cont(i + 1) ? 2 : 0;
    } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
      const auto c1 = static_cast<unsigned char>(s[i + 1]);
      // The second byte has tighter limits after two lead bytes: E0 80 80 would be an overlong
      // form, and ED A0 80 a UTF-16 surrogate, which UTF-8 does not allow.
      len = (c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) ? 0 : 3;
    } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      const auto c1 = static_cast<unsigned char>(s[i + 1]);
      // F0 followed by a byte below 90 is overlong, and F4 followed by one above 8F lies past
      // U+10FFFF, the last code point.
      len = (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F) ? 0 : 4;
    }
    // One byte is escaped and the scan goes on at the next, so a broken sequence does not swallow
    // good text after it: C3 then "(" comes out as \xC3(, with the bracket kept.
    if (len == 0) {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
      continue;
    }
    out.append(s, i, len);
    i += len;
  }
  return out;
}

std::string callOp(ScriptRunner& r, const std::string& text) {
  // Splits at the last dot, so the target itself may contain dots: "A.B.run" asks target "A.B" for
  // operation "run".
  size_t dot = text.rfind('.');
  if (dot == std::string::npos) return "call needs TARGET.operation";
  std::string targetText = text.substr(0, dot), op = text.substr(dot + 1);
  Target t;
  if (auto err = r.targets().resolve(targetText, t); !err.empty()) return err;
  // A target that names a component is asked alone. If it lacks the operation the call fails here,
  // without trying the other components of its object.
  if (t.component && !t.field) {
    if (const OpInfo* info = t.component->classInfo().op(op)) {
      info->call(*t.component);
      return {};
    }
    return t.component->classInfo().name + " has no operation \"" + op + "\"";
  }
  if (!t.object) return "\"" + targetText + "\" is not an object or component";
  // For a plain object the first component, in list order, that has the operation gets the call.
  // Returning straight afterwards matters: the loop does not touch the component list again after
  // an operation that may have changed it.
  for (auto& c : t.object->components())
    if (const OpInfo* info = c->classInfo().op(op)) {
      info->call(*c);
      return {};
    }
  return "\"" + targetText + "\" has no operation \"" + op + "\"";
}

// Accepts the button component itself or an object that carries one. dynamic_cast on a null
// component gives null, so a target without a component goes on to its object. Null means there is
// no button.
Button* buttonOf(const Target& t) {
  if (auto* b = dynamic_cast<Button*>(t.component)) return b;
  return t.object ? t.object->getComponent<Button>() : nullptr;
}

// What a player reads on the target, a UI text or a 3D label: in the language shown, as drawn. False if it
// has neither.
bool shownTextOf(ScriptRunner& r, const Target& t, std::string& out) {
  auto* text = dynamic_cast<Text*>(t.component);
  auto* label = dynamic_cast<TextLabel3D*>(t.component);
  // Falls back to the object when the target did not name a text or label component. If the object
  // has both, the UI text wins.
  if (!text && !label && t.object) {
    text = t.object->getComponent<Text>();
    if (!text) label = t.object->getComponent<TextLabel3D>();
  }
  if (!text && !label) return false;
  StringTable& strings = r.engine().strings();
  out = text ? strings.shown(text->text, text->translate) : strings.shown(label->text, label->translate);
  return true;
}

// Returns the paths of objects that have a Panel and are active in the hierarchy, as the text of a
// JSON array. Paths are escaped first because the JSON library throws when it dumps invalid UTF-8.
std::string panels(World& world) {
  nlohmann::json list = nlohmann::json::array();
  for (auto& o : world.objects())
    if (o->activeInHierarchy() && o->getComponent<Panel>()) list.push_back(escapeInvalidUtf8(o->path()));
  return list.dump();
}

}  // namespace

// A handler gets the words after the command's name and returns an empty string on success or the
// message to report. Arguments are tested before anything is changed, so a malformed command
// leaves the game as it was.
void ScriptRunner::registerCoreCommands() {
  addCommand("load", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 1) return "load needs a scene name";
    if (!r.engine().scenes().load(unquote(w[0]))) return r.engine().scenes().lastError();
    return {};
  });
  addCommand("wait", [](ScriptRunner& r, const Words& w) -> std::string {
    double s = 0;
    if (w.size() != 1 || !number(w[0], s) || s < 0 || s > ScriptRunner::kMaxWaitSeconds)
      return "wait needs seconds from 0 to " +
             std::to_string(static_cast<long>(ScriptRunner::kMaxWaitSeconds));
    long frames = 0;
    // The seconds become a frame count first, and an error from that step is returned before any
    // frame has run.
    if (auto err = r.framesFor(s, frames); !err.empty()) return err;
    r.runFrames(frames);
    return {};
  });
  addCommand("frames", [](ScriptRunner& r, const Words& w) -> std::string {
    double n = 0;
    if (w.size() != 1 || !number(w[0], n) || n < 0 || n != std::floor(n) ||
        n > static_cast<double>(ScriptRunner::kMaxFrames))
      return "frames needs a whole number from 0 to " + std::to_string(ScriptRunner::kMaxFrames);
    r.runFrames(static_cast<long>(n));
    return {};
  });
  addCommand("fps", [](ScriptRunner& r, const Words& w) -> std::string {
    double n = 0;
    if (w.size() != 1 || !number(w[0], n) || n < 1 || n > 1000) return "fps needs a number from 1 to 1000";
    r.setFrameRate(n);
    return {};
  });
  addCommand("pref", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 3 || w[1] != "=") return "pref needs KEY = VALUE";
    std::string key = unquote(w[0]);
    // Quotes choose the stored type: `pref k = "5"` writes a string, `pref k = 5` an integer.
    // Unquoted values may be written as 1e3, which stores 1000, but 1.5 is refused.
    if (isQuoted(w[2])) {
      r.engine().store().writeString(key, unquote(w[2]));
      return {};
    }
    double v = 0;
    if (!number(w[2], v) || v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0)
      return "pref value must be a whole 32-bit number or \"text\"";
    r.engine().store().writeInt(key, static_cast<int32_t>(v));
    return {};
  });
  addCommand("call", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 1) return "call needs TARGET.operation";
    return callOp(r, w[0]);
  });
  addCommand("tap", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 1) return "tap needs a target";
    Target t;
    if (auto err = r.targets().resolve(w[0], t); !err.empty()) return err;
    Button* b = buttonOf(t);
    if (!b) return "\"" + w[0] + "\" is not a button";
    // The click below goes straight to the button and not through touch input, so the conditions
    // for pressing it have to be tested here. A button that is both hidden and unusable is
    // reported as hidden.
    if (!b->object().activeInHierarchy()) return "button \"" + w[0] + "\" is hidden";
    if (!b->usable || !b->enabled()) return "button \"" + w[0] + "\" is not usable";
    b->click();
    return {};
  });
  addCommand("set", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 3 || w[1] != "=") return "set needs TARGET = VALUE";
    Target t;
    if (auto err = r.targets().resolve(w[0], t); !err.empty()) return err;
    if (!t.field) return "\"" + w[0] + "\" is not a field";
    // The spelling picks the value's type: quoted is a string, bare true or false a bool, the rest
    // must be a number. So `"true"` in quotes is a string and not a bool.
    Value v;
    if (isQuoted(w[2])) {
      v = Value::ofString(unquote(w[2]));
    } else if (w[2] == "true" || w[2] == "false") {
      v = Value::ofBool(w[2] == "true");
    } else {
      double d = 0;
      if (!number(w[2], d)) return "set needs a number, bool or \"text\"";
      v = Value::ofNumber(d);
    }
    // The target resolved to the field's holder; find it again for the write.
    size_t dot = w[0].rfind('.');
    Target holder;
    if (auto err = r.targets().resolve(w[0].substr(0, dot), holder); !err.empty()) return err;
    if (!holder.component) return "\"" + w[0] + "\" has no component";
    // The field writes into the component it is handed, and its answer is the command's answer:
    // empty when the write was accepted, otherwise the reason.
    std::string err = t.field->set(*holder.component, v);
    // Systems that keep values made from the object (the visibility pass) look at it again.
    if (err.empty()) holder.component->object().noteWatchedChange();
    return err;
  });
  addCommand("key", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.size() != 2 || (w[1] != "down" && w[1] != "up")) return "key needs NAME down|up";
    bool down = w[1] == "down";
    // Keyboard names are tried before gamepad names, so a name known to both means the key. The
    // event is handed over without running a frame; the script has to advance time itself.
    if (Key k = keyFromName(w[0]); k != Key::Count) {
      r.engine().input().keyEvent(k, down);
      return {};
    }
    // Gamepad buttons go in as the pad sends them, with the keys they also work as.
    if (PadButton b = padButtonFromName(w[0]); b != PadButton::Count) {
      r.engine().input().padButtonEvent(b, down);
      return {};
    }
    return "unknown key \"" + w[0] + "\"";
  });
  addCommand("touch", [](ScriptRunner& r, const Words& w) -> std::string {
    double a = 0, b = 0, c = 0;
    Input& in = r.engine().input();
    // Two numbers mean a tap. `up 3` has two words as well, but "up" is not a number, so it passes
    // on to the form further down.
    if (w.size() == 2 && number(w[0], a) && number(w[1], b)) {
      // A tap: the finger is down for one frame and lifted in the next, as the game sees a press.
      constexpr int kTapId = 1000;
      // The tap uses id 1000, so a script that holds other fingers down during a tap has to give
      // them different ids. Unlike down, move and up, a tap also runs two frames.
      in.touchDown(kTapId, {static_cast<float>(a), static_cast<float>(b)});
      in.touchUp(kTapId);
      r.runFrames(2);
      return {};
    }
    int id = 0;
    if (w.size() == 4 && (w[0] == "down" || w[0] == "move") && touchId(w[1], id) && number(w[2], b) &&
        number(w[3], c)) {
      Vec2 p{static_cast<float>(b), static_cast<float>(c)};
      if (w[0] == "down")
        in.touchDown(id, p);
      else
        in.touchMove(id, p);
      return {};
    }
    if (w.size() == 2 && w[0] == "up" && touchId(w[1], id)) {
      in.touchUp(id);
      return {};
    }
    return "touch needs X Y, down ID X Y, move ID X Y or up ID";
  });
  addCommand("place", [](ScriptRunner& r, const Words& w) -> std::string {
    if (w.empty()) return "place needs a target";
    GameObject* obj = nullptr;
    if (auto err = r.targets().resolveObject(w[0], obj); !err.empty()) return err;
    if (w.size() == 3 && w[1] == "at") {
      GameObject* other = nullptr;
      if (auto err = r.targets().resolveObject(w[2], other); !err.empty()) return err;
      // Takes over the other object's rotation as well as its position.
      r.engine().teleport(*obj, other->position(), other->rotation());
      return {};
    }
    if (w.size() == 5 && w[1] == "between" && w[3] == "and") {
      GameObject *a = nullptr, *b = nullptr;
      if (auto err = r.targets().resolveObject(w[2], a); !err.empty()) return err;
      if (auto err = r.targets().resolveObject(w[4], b); !err.empty()) return err;
      // Goes to the midpoint and faces as A does; B's rotation is not used. With A at (0, 0, 0)
      // and B at (10, 0, 4) the object lands at (5, 0, 2).
      r.engine().teleport(*obj, lerp(a->position(), b->position(), 0.5f), a->rotation());
      return {};
    }
    double x = 0, y = 0, z = 0, yaw = 0;
    if ((w.size() == 4 || w.size() == 5) && number(w[1], x) && number(w[2], y) && number(w[3], z) &&
        (w.size() == 4 || number(w[4], yaw))) {
      Vec3 p{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
      // A missing YAW is not the same as yaw 0: the call without a rotation is used, so the script
      // does not ask for a facing it never gave.
      if (w.size() == 5)
        r.engine().teleport(*obj, p, Quat::yaw(static_cast<float>(yaw)));
      else
        r.engine().teleport(*obj, p);
      return {};
    }
    return "place needs TARGET X Y Z [YAW], TARGET at OTHER or TARGET between A and B";
  });
  addCommand("dump", [](ScriptRunner& r, const Words&) -> std::string {
    Engine& e = r.engine();
    // Keys and string values are escaped because the final dump throws on invalid UTF-8, and one
    // damaged entry would then cost the whole output.
    nlohmann::json prefs = nlohmann::json::object();
    for (auto& entry : e.store().entries())
      prefs[escapeInvalidUtf8(entry.key)] = entry.isString
                                                ? nlohmann::json(escapeInvalidUtf8(entry.stringValue))
                                                : nlohmann::json(entry.intValue);
    // `panels` hands back text, so it is parsed again here; put in as it is, it would appear as
    // one quoted string instead of an array.
    nlohmann::json j = {{"scene", escapeInvalidUtf8(e.scenes().currentName())},
                        {"frame", e.time().frameCount},
                        {"time", e.time().time},
                        {"prefs", prefs},
                        {"panels", nlohmann::json::parse(panels(e.world()))}};
    std::printf("%s\n", j.dump().c_str());
    return {};
  });
  addCommand("timescale", [](ScriptRunner& r, const Words& w) -> std::string {
    double s = 0;
    if (w.size() != 1 || !number(w[0], s) || s < 0 || s > 100)
      return "timescale needs a number from 0 to 100";
    r.engine().time().timeScale = s;
    return {};
  });
}

// A check returns whether it holds and puts what it found in `got`. `error` is for a check that
// could not be made, such as a bad target; false with an empty `error` means the value simply
// differed.
void ScriptRunner::registerCoreChecks() {
  addCheck("scene", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    got = r.engine().scenes().currentName();
    if (w.size() != 2) {
      error = "scene check needs == NAME";
      return false;
    }
    // The name is unquoted and quoted again, so both Menu and "Menu" reach `compare` as the quoted
    // text it is to match against a string.
    return compare(Value::ofString(got), w[0], "\"" + unquote(w[1]) + "\"", error);
  });
  addCheck("pref", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    if (w.size() != 3) {
      error = "pref check needs KEY OP VALUE";
      return false;
    }
    std::string key = unquote(w[0]);
    // The expected word decides how the store is read: `pref k == "5"` reads a string, `pref k ==
    // 5` an integer. The type the entry was stored with is not looked at here.
    Value v = isQuoted(w[2]) ? Value::ofString(r.engine().store().readString(key))
                             : Value::ofNumber(r.engine().store().readInt(key));
    got = v.describe();
    return compare(v, w[1], w[2], error);
  });
  addCheck("field", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    // "~=" needs its tolerance: without it the words stop before the one it is read from.
    if ((w.size() != 3 || w[1] == "~=") && !(w.size() == 5 && w[1] == "~=" && w[3] == "tol")) {
      error = "field check needs TARGET OP VALUE or TARGET ~= VALUE tol T";
      return false;
    }
    Target t;
    if (!resolveForCheck(r, w[0], t, error)) return false;
    if (!t.field) {
      error = "\"" + w[0] + "\" is not a field";
      return false;
    }
    got = t.value.describe();
    if (w[1] == "~=") {
      double want = 0, tol = 0;
      if (!number(w[2], want) || !number(w[4], tol)) {
        error = "~= needs numbers";
        return false;
      }
      // The limit itself passes: with 10 wanted and tol 0.5, a value of 10.5 holds and 10.6 does
      // not. Bools take part through their number; a string field fails without an error.
      return (t.value.kind == Value::Kind::Number || t.value.kind == Value::Kind::Bool) &&
             std::abs(t.value.number - want) <= tol;
    }
    return compare(t.value, w[1], w[2], error);
  });
  addCheck("text", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    if (w.size() != 3 || !isQuoted(w[2])) {
      error = "text check needs TARGET == \"...\"";
      return false;
    }
    Target t;
    if (!resolveForCheck(r, w[0], t, error)) return false;
    std::string shown;
    if (!shownTextOf(r, t, shown)) {
      error = "\"" + w[0] + "\" has no text";
      return false;
    }
    got = "\"" + shown + "\"";
    return compare(Value::ofString(shown), w[1], w[2], error);
  });
  // Makes the handler for both `active` and `hidden`. The flag is captured by value because the
  // handler outlives this call.
  auto activeCheck = [](bool wantActive) {
    return [wantActive](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
      if (w.size() != 1) {
        error = "needs one target";
        return false;
      }
      GameObject* o = nullptr;
      if (auto err = r.targets().resolveObject(w[0], o); !err.empty()) {
        // A removed object is hidden, for all a player can tell.
        if (!wantActive && err.rfind("no object", 0) == 0) {
          // This case is recognised by the opening words of the resolver's message, "no object".
          // Rewording that message would turn a passing `hidden` check into an error. For `active`
          // a removed object is still reported as an error.
          got = "gone";
          return true;
        }
        error = err;
        return false;
      }
      // An object waiting for removal counts as hidden already, even while it is still active in
      // the hierarchy.
      bool shown = o->activeInHierarchy() && !o->removalPending();
      got = shown ? "active" : "hidden";
      return shown == wantActive;
    };
  };
  addCheck("active", activeCheck(true));
  addCheck("hidden", activeCheck(false));
  auto usableCheck = [](bool wantUsable) {
    return [wantUsable](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
      if (w.size() != 1) {
        error = "needs one target";
        return false;
      }
      Target t;
      if (!resolveForCheck(r, w[0], t, error)) return false;
      Button* b = buttonOf(t);
      if (!b) {
        error = "\"" + w[0] + "\" is not a button";
        return false;
      }
      // Looks at the `usable` flag alone, so a button that is hidden or whose component is
      // disabled can still be reported as usable, although `tap` would refuse it.
      got = b->usable ? "usable" : "unusable";
      return b->usable == wantUsable;
    };
  };
  addCheck("usable", usableCheck(true));
  addCheck("unusable", usableCheck(false));
  // The keyboard focus ring: around this button, colour picker or text field, or `none` shown.
  addCheck("focus", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    if (w.size() != 1) {
      error = "focus check needs a button, picker or field, or none";
      return false;
    }
    const GameObject* ringed = r.engine().ui().focus().ringedObject();
    got = ringed ? ringed->path() : "none";
    // Answered before the target is looked up, so here the word none means that no ring is shown
    // and cannot name an object.
    if (w[0] == "none") return !ringed;
    Target t;
    if (!resolveForCheck(r, w[0], t, error)) return false;
    // A component target stands for the object that owns it, because the ring is kept per object.
    // The comparison below is by identity, so another object with the same path does not match.
    const GameObject* o = t.component ? &t.component->object() : t.object;
    if (!o) {
      error = "\"" + w[0] + "\" is not an object";
      return false;
    }
    return o == ringed;
  });
  addCheck("log", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    if (w.size() != 1) {
      error = "log check needs \"word\"";
      return false;
    }
    // The word may come with or without quotes. A word that was not seen fails the check without
    // an error, and `got` says so.
    std::string word = unquote(w[0]);
    bool seen = r.engine().log().seen(word);
    got = seen ? "seen" : "not seen";
    return seen;
  });
}

}  // namespace zv::app
