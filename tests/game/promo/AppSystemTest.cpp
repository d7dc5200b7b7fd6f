// The cross-promotion screen against a real endpoint on loopback: what the server saw, what the
// screen shows, and every way a reply can be bad.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/Setup.h"
#include "app/script/ScriptRunner.h"
#include "engine/graphics/RuntimeTextures.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"
#include "game/promo/AppSystem.h"
#include "game/promo/PromoServer.h"
#include "sdk/UrlService.h"

namespace zv::game {
namespace {

using Clock = std::chrono::steady_clock;
// The failure text of the status label, compared by exact equality in the reply and stall tests,
// so it must match what the screen writes to the letter.
constexpr const char* kNoData = "Error! Data is not received";

// The promo scene as the app runs it headless, pointed at `endpoint`.
struct PromoScreen {
  // Owns the world, the log and the systems. The references and pointers the helpers below hand
  // out point into it, so they must not outlive this struct.
  std::unique_ptr<Engine> engine;

  explicit PromoScreen(const std::string& endpoint) {
    app::Options options;
    options.headless = true;
    options.settings = {{"promo.endpoint", endpoint}};
    engine = app::makeEngine(options, std::make_unique<MemoryStore>());
    engine->log().setEcho(false);
    engine->scenes().load("promo");
    // Brings the loaded scene in at once, without waiting for a frame: the first test reads the
    // status label straight after construction, before it has run one.
    engine->scenes().applyPending();
  }

  // Plays frames until `done` holds or `limit` of wall time has passed; the longest frame is kept.
  template <typename Done>
  bool runUntil(Done done, double limit = 5) {
    // The limit is wall time on a steady clock, since the replies come over a real socket. `done`
    // is tested after a frame, so a condition that already holds still costs one frame.
    auto until = Clock::now() + std::chrono::duration<double>(limit);
    while (Clock::now() < until) {
      auto before = Clock::now();
      // Game time moves 1/60 s a frame however fast the loop spins; there is no sleep, so game
      // time and wall time drift apart.
      engine->frame(1.0 / 60.0);
      // Taken before `done` is called, so the cost of a test's own condition does not count
      // towards the frame.
      longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - before).count());
      if (done()) return true;
    }
    return false;
  }
  // Until nothing is in flight any more (the list, or the list and every icon).
  bool settle(double limit = 5) {
    // Nothing pending is also how things look before a request has gone out. A condition that
    // never holds runs frames for the full 50 ms first, and its false result is dropped on
    // purpose.
    runUntil([] { return false; }, 0.05);
    // Both halves are needed: while an icon is being decoded its download is over, so the pending
    // count alone could read zero with work still to come.
    return runUntil([&] { return engine->system<HttpClient>()->pending() == 0 && !apps().decodingIcon(); },
                    limit);
  }

  // Looked up afresh on each call and dereferenced unchecked, so it may be used only while the
  // promo scene is the one loaded.
  AppSystem& apps() { return *engine->world().findObjectOfType<AppSystem>(); }
  GameObject& content() { return *apps().Content; }
  // `k` counts from 0 over the apps that were kept, not over the list as sent. Past the last entry
  // this gives null, which tests use to show that no further entry was made.
  GameObject* entry(int k) { return content().child("App" + std::to_string(k)); }
  std::string statusText() { return apps().status->text; }
  bool statusShown() { return apps().status->object().activeSelf(); }
  const std::vector<std::string>& opened() { return engine->system<UrlService>()->opened(); }
  // Null when the texture is not registered, but `at` throws if fewer than k + 1 icons have been
  // recorded, so wait for the icons first.
  const TextureData* icon(size_t k) {
    auto* e = engine->system<RuntimeTextures>()->find(apps().icons.at(k));
    return e ? &e->pixels : nullptr;
  }
  // Matches a whole log line, not a part of one.
  bool logged(const std::string& line) {
    auto& lines = engine->log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Kept over all `runUntil` calls of this screen, those inside `settle` included, and not reset
  // between them. Building the screen is not measured.
  double longestFrame = 0;  // s, wall time
};

// Joins pieces the way the list separates them: {"a", "b", "c"} gives "a<->b<->c". The separator
// is left out while the result is still empty, so the first piece must not be an empty string.
std::string joined(std::initializer_list<std::string> pieces) {
  std::string s;
  for (auto& p : pieces) s += (s.empty() ? "" : "<->") + p;
  return s;
}

TEST(AppSystemTest, TwoAppsArriveWithTheirIconsOneDownloadAtATime) {
  test::PromoServer server;
  // Two different sizes, neither of them square for the second, so icons swapped between the
  // entries would show up in the size checks below.
  server.files = {{"a.png", test::PromoServer::png(16, 16)}, {"b.png", test::PromoServer::png(40, 24)}};
  server.list = "apps:" + joined({"com.zv.puzzle", "Puzzle Land", server.icon("a.png"), "com.zv.word",
                                  "Word Quest", server.icon("b.png")});
  PromoScreen screen(server.endpoint());
  EXPECT_TRUE(screen.statusShown());
  ASSERT_TRUE(screen.runUntil([&] { return screen.apps().icons.size() == 2; }));

  auto seen = server.seen();
  // One POST for the list and one GET for each icon.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, "Action=getApps");
  EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.bodies("GET"), (std::vector<std::string>{"/icons/a.png", "/icons/b.png"}));
  // The second icon is asked for after the first has been answered; two overlapping requests would
  // make this 2.
  EXPECT_EQ(server.mostAtOnce(), 1);

  AppSystem& apps = screen.apps();
  EXPECT_EQ(apps.appNames, (std::vector<std::string>{"Puzzle Land", "Word Quest"}));
  EXPECT_EQ(apps.appPackages, (std::vector<std::string>{"com.zv.puzzle", "com.zv.word"}));
  EXPECT_EQ(apps.appLinks, (std::vector<std::string>{"market://details?id=com.zv.puzzle",
                                                     "market://details?id=com.zv.word"}));
  // Labels are cut to nine characters and a dot, "Puzzle Land" becoming "Puzzle La.", while
  // `appNames` above keeps the full names.
  const char* shown[] = {"Puzzle La.", "Word Ques."};
  int sizes[][2] = {{16, 16}, {40, 24}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    GameObject* e = screen.entry(k);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->activeInHierarchy());
    EXPECT_EQ(e->child("appname")->getComponent<Text>()->text, shown[k]);
    EXPECT_EQ(e->child("icon")->getComponent<Image>()->picture, apps.icons[k]);
    ASSERT_NE(screen.icon(k), nullptr);
    EXPECT_EQ(screen.icon(k)->width, sizes[k][0]);
    EXPECT_EQ(screen.icon(k)->height, sizes[k][1]);
  }
  EXPECT_EQ(screen.content().children().size(), 2u);
  EXPECT_FALSE(screen.statusShown());
  EXPECT_EQ(screen.statusText(), "");
  auto* grid = screen.content().getComponent<GridLayout>();
  // The content must grow with its rows, or entries beyond the first screenful could not be
  // scrolled to.
  EXPECT_FLOAT_EQ(screen.content().getComponent<UiRect>()->h, grid->minHeight() + AppSystem::kContentExtra);
}

// A hostile list: more apps than the screen shows, each with an icon far larger than it is drawn. The screen
// keeps the first kMaxApps, each icon at the size it is drawn, so its memory stays bounded in total.
TEST(AppSystemTest, ALongListOfLargeIconsIsBoundedInTotal) {
  test::PromoServer server;
  server.files = {{"big.png", test::PromoServer::png(1024, 600)}};
  std::string list = "apps:";
  // `joined` separates the pieces within one app; the separator between one app and the next has
  // to be added here, before each app but the first.
  for (size_t k = 0; k < AppSystem::kMaxApps + 5; ++k)
    list += (k ? "<->" : "") + joined({"com.zv.app" + std::to_string(k), "App", server.icon("big.png")});
  server.list = list;
  PromoScreen screen(server.endpoint());
  // The icons come one after another, so sixty large ones get a far longer limit than the usual 5
  // s.
  ASSERT_TRUE(screen.runUntil([&] { return screen.apps().icons.size() == AppSystem::kMaxApps; }, 60));
  // Reaching the count does not show that the screen stops there. Running on until nothing is in
  // flight would let a further app appear and fail the checks below.
  ASSERT_TRUE(screen.settle());
  EXPECT_EQ(screen.apps().appPackages.size(), AppSystem::kMaxApps);
  EXPECT_EQ(screen.content().children().size(), AppSystem::kMaxApps);
  size_t bytes = 0;
  for (size_t k = 0; k < AppSystem::kMaxApps; ++k) {
    ASSERT_NE(screen.icon(k), nullptr);
    bytes += screen.icon(k)->rgba.size();
  }
  EXPECT_EQ(screen.icon(0)->width, AppSystem::kIconSize);
  // The icon keeps its shape: 600 to 75 is an eighth, and the same eighth takes the width from
  // 1024 to 128.
  EXPECT_EQ(screen.icon(0)->height, 75);
  EXPECT_LE(bytes, AppSystem::kMaxIconBytes);
  EXPECT_TRUE(screen.logged("promo: the list has 65 apps; the first 60 are shown"));
}

TEST(AppSystemTest, RepliesThatGiveNoEntries) {
  struct Row {
    const char* what;
    std::string body;
    bool error;  // the log line and the error text; otherwise the screen stays as it loaded
  };
  // Two pieces are a readable list without one complete app, so that row is no error and the
  // loading text stays. The oversized body ends in a separator, so it cannot fail for lack of one:
  // its length, 2,097,152 bytes after the lead, is what makes it an error.
  const Row rows[] = {
      {"no separator", "apps:com.zv.puzzle", true},
      {"shorter than the lead", "app", true},
      {"fewer than three pieces", "apps:com.zv.puzzle<->Puzzle Land", false},
      {"a body over 1 MB", "apps:" + std::string(2u << 20, 'x') + "<->", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A new server and screen for each row, so the request count, the log and the status text
    // carry nothing over.
    test::PromoServer server;
    server.list = row.body;
    PromoScreen screen(server.endpoint());
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(screen.content().children().empty());
    EXPECT_TRUE(screen.apps().appNames.empty());
    EXPECT_TRUE(screen.statusShown());
    EXPECT_EQ(screen.statusText(), row.error ? kNoData : "Loading games...");
    // Checked both ways: the line must be there for an error and absent otherwise.
    EXPECT_EQ(screen.logged("Hata. Veriler çekilemedi"), row.error);
    EXPECT_EQ(server.bodies("GET").size(), 0u);
  }
}

TEST(AppSystemTest, SevenPiecesGiveTwoApps) {
  test::PromoServer server;
  server.files = {{"a.png", test::PromoServer::png(8, 8)}};
  // Three pieces make an app, so 7 / 3 gives two, and the odd "com.c" is dropped without spoiling
  // those before it.
  server.list =
      "apps:" + joined({"com.a", "A", server.icon("a.png"), "com.b", "B", server.icon("a.png"), "com.c"});
  PromoScreen screen(server.endpoint());
  ASSERT_TRUE(screen.settle());
  EXPECT_EQ(screen.apps().appPackages, (std::vector<std::string>{"com.a", "com.b"}));
  EXPECT_NE(screen.entry(1), nullptr);
  EXPECT_EQ(screen.entry(2), nullptr);
}

// An image header that claims `w` × `h` pixels: refused before any pixel is decoded.
std::string pngHeader(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The length is given explicitly because the literal starts with zero bytes; built from a plain
  // C string it would come out empty.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers high byte first: 5000 is 0x1388 and is written as 00 00 13 88.
  for (uint32_t v : {w, h}) {
    s += static_cast<char>(v >> 24);
    s += static_cast<char>((v >> 16) & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
    s += static_cast<char>(v & 0xff);
  }
  // These five bytes complete the 13 that the chunk length announced, after four each for width
  // and height. The checksum is left as zeros and no image data follows.
  s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  return s;
}

TEST(AppSystemTest, BadIconsStillMakeTheirEntriesAndBadIdentifiersAreLeftOut) {
  test::PromoServer server;
  server.files = {{"good.png", test::PromoServer::png(20, 10)},
                  {"broken.png", "this is not an image"},
                  {"huge.png", pngHeader(5000, 5000)},
                  {"wide.png", pngHeader(5000, 10)},
                  // Over 1 MB on the wire, whatever it would decode to.
                  {"heavy.png", "\x89PNG" + std::string(1500000, 'z')}};
  // Eight apps, two with identifiers that are refused. An identifier goes into the store link and
  // into the click report's form body, where "&" and "=" divide fields. The wide image has just
  // 50,000 pixels, so a single long side is enough for the placeholder.
  server.list = "apps:" + joined({"com.a",      "Broken",   server.icon("broken.png"),   //
                                  "com.a/../x", "Evil",     server.icon("good.png"),     //
                                  "com.b",      "Huge",     server.icon("huge.png"),     //
                                  "com.c",      "Missing",  server.icon("missing.png"),  //
                                  "com.d",      "Heavy",    server.icon("heavy.png"),    //
                                  "com.e&x=1",  "Evil too", server.icon("good.png"),     //
                                  "com.w",      "Wide",     server.icon("wide.png"),     //
                                  "com.f",      "Good",     server.icon("good.png")});
  PromoScreen screen(server.endpoint());
  ASSERT_TRUE(screen.runUntil([&] { return screen.apps().icons.size() == 6; }));
  EXPECT_EQ(screen.apps().appPackages,
            (std::vector<std::string>{"com.a", "com.b", "com.c", "com.d", "com.w", "com.f"}));
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_NE(screen.entry(k), nullptr);
    ASSERT_NE(screen.icon(k), nullptr);
    bool good = k == 5;
    // The good icon stays 20 wide: an image smaller than the drawn size is not enlarged.
    EXPECT_EQ(screen.icon(k)->width, good ? 20 : 64) << "a bad icon shows the placeholder";
  }
  EXPECT_EQ(screen.entry(6), nullptr);
  // Index 1 is "com.b", not the refused app that came second in the list: links, names and icons
  // all count kept apps, so they stay in step.
  EXPECT_EQ(screen.apps().appLinks[1], "market://details?id=com.b");
  // The missing file counts too, since it was asked for: eight apps less the two refused.
  EXPECT_EQ(server.bodies("GET").size(), 6u) << "refused apps are never fetched";
}

TEST(AppSystemTest, APressReportsTheClickThenOpensTheStorePageOnlyOnceAtATime) {
  test::PromoServer server;
  server.files = {{"a.png", test::PromoServer::png(8, 8)}};
  server.list = "apps:" + joined({"com.zv.puzzle", "Puzzle", server.icon("a.png"), "com.zv.word", "Word",
                                  server.icon("a.png")});
  PromoScreen screen(server.endpoint());
  ASSERT_TRUE(screen.settle());
  AppSystem& apps = screen.apps();

  // Two presses before the first report is answered: the second is ignored.
  screen.entry(0)->child("button")->getComponent<Button>()->click();
  // No frame runs between the two clicks, so the first report cannot have been dealt with yet. The
  // busy flag is set within the click itself.
  screen.entry(1)->child("button")->getComponent<Button>()->click();
  EXPECT_TRUE(apps.isBusy);
  EXPECT_EQ(apps.status2->text, "Loading...");
  EXPECT_TRUE(apps.status2->object().activeSelf());
  EXPECT_TRUE(screen.opened().empty()) << "the page opens once the report is answered";
  ASSERT_TRUE(screen.runUntil([&] { return !apps.isBusy; }));
  EXPECT_EQ(screen.opened(), std::vector<std::string>{"market://details?id=com.zv.puzzle"});
  EXPECT_FALSE(apps.status2->object().activeSelf());
  auto& lines = screen.engine->log().lines();
  auto counted = std::find(lines.begin(), lines.end(), "tıklandı sayılıyor.");
  auto going = std::find(lines.begin(), lines.end(), "uyg linke gidiliyior");
  // Also covers a missing first line: `counted` would then be the end, which is not less than
  // `going`.
  EXPECT_TRUE(counted < going && going != lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "tıklandı sayılıyor."), 1);

  // A failed report still opens the page.
  server.clickStatus = 500;
  screen.entry(1)->child("button")->getComponent<Button>()->click();
  ASSERT_TRUE(screen.runUntil([&] { return !apps.isBusy; }));
  EXPECT_EQ(screen.opened().back(), "market://details?id=com.zv.word");
  auto posts = server.bodies("POST");
  // The ignored press sent no report either, or the "com.zv.word" line would stand here twice.
  EXPECT_EQ(posts, (std::vector<std::string>{"Action=getApps", "Action=clickApp&package=com.zv.puzzle",
                                             "Action=clickApp&package=com.zv.word"}));
}

TEST(AppSystemTest, AStalledServerGivesUpAfterTenSecondsWithoutHoldingAFrame) {
  test::PromoServer server;
  server.holdList = true;
  PromoScreen screen(server.endpoint());
  auto began = Clock::now();
  // Waits past the 11.5 s bound below, so a screen that gives up somewhat late still gets its time
  // measured.
  ASSERT_TRUE(screen.runUntil([&] { return screen.statusText() == kNoData; }, 13));
  double waited = std::chrono::duration<double>(Clock::now() - began).count();
  EXPECT_GT(waited, 9.5);
  EXPECT_LT(waited, 11.5);
  // A request made on the frame's own thread would show here as a single frame of about ten
  // seconds.
  EXPECT_LT(screen.longestFrame, 0.25) << "a frame waited on the network";
  EXPECT_TRUE(screen.logged("Hata. Veriler çekilemedi"));
}

TEST(AppSystemTest, TheScreenThroughTheScriptRunner) {
  test::PromoServer server;
  server.files = {{"a.png", test::PromoServer::png(8, 8)}};
  server.list = "apps:" + joined({"com.zv.jump", "Jump Kit Go", server.icon("a.png"), "com.zv.chess", "Chess",
                                  server.icon("a.png")});
  PromoScreen screen(server.endpoint());
  char* buf = nullptr;
  size_t len = 0;
  // Both `buf` and `len` are filled in when the stream is flushed or closed, and the buffer then
  // belongs to the caller.
  std::FILE* out = open_memstream(&buf, &len);
  int code = 0;
  {
    // The inner block ends the runner's life before the stream it prints to is closed.
    app::ScriptRunner runner(*screen.engine, out);
    // "Jump Kit Go" cut at nine characters ends in a space, which is dropped before the dot;
    // "Chess" is short enough to stay whole. The busy state is checked with no frame between it
    // and the tap, while leaving for the menu takes a frame to happen.
    code = runner.run(R"(
expect text AppSystem.status == "Loading games..."
wait 2
expect field AppSystem.appNames[0] == "Jump Kit Go"
expect text @App0/appname == "Jump Kit."
expect text @App1/appname == "Chess"
expect field AppSystem.appLinks[1] == "market://details?id=com.zv.chess"
expect hidden @Status
tap @App1/button
expect field AppSystem.isBusy == true
expect text @Status2 == "Loading..."
wait 1
expect field AppSystem.isBusy == false
expect hidden @Status2
expect log "url"
tap @CloseButton
frames 1
expect scene == MainMenu
)");
  }
  std::fclose(out);
  // Copied with its length before the buffer is freed, so a failed check can print what the script
  // reported.
  std::string printed(buf, len);
  std::free(buf);
  EXPECT_EQ(code, 0) << printed;
}

}  // namespace
}  // namespace zv::game
