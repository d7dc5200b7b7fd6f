#!/usr/bin/python3
"""The browser build in a real browser: tests/web/page_test.py SITE

Headless Chromium (SwiftShader's WebGL2) against the page served on loopback: the page loads and its
first frame comes; the main menu draws (a screenshot with real content); a scripted session wins
parking level 1 with its pilot; after a reload the progress is still there. It also measures the
drift level's frame times. Any failure prints the browser's console. Run by scripts/web.sh test.
"""
import json
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


def browser(profile):
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", "--window-size=1280,720",
                "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile):
        opts.add_argument(arg)
    # Chromium's sandbox refuses to run as root; anyone else keeps it.
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")
    opts.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)


def wait_for(driver, expr, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script("try { return " + expr + "; } catch (e) { return null; }")
        if value not in (None, False):
            return value
        time.sleep(0.1)
    raise Failure(f"{what}: not within {seconds} s")


def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit, non-interlaced PNG, as Chromium writes them."""
    pos, chunks, head = 8, [], None
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + size
    w, h, depth, colour = head[0], head[1], head[2], head[3]
    if depth != 8 or colour not in (2, 6):
        raise Failure(f"screenshot: a PNG of depth {depth}, colour type {colour}")
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(b"".join(chunks)), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def check_real_content(png, where):
    """A drawn menu has many colours over the screen, not a cleared or single-colour canvas."""
    w, h, bpp, rows = png_pixels(png)
    colours, step = set(), 8
    for y in range(0, h, step):
        for x in range(0, w, step):
            colours.add(tuple(rows[y][x * bpp:x * bpp + 3]))
    if len(colours) < 200:
        raise Failure(f"main menu screenshot ({where}) has only {len(colours)} colours: nothing drawn")
    return len(colours)


def load(driver, base, query=""):
    driver.get(base + "index.html" + query)
    wait_for(driver, "Module.zv.firstFrameMs >= 0", 60, "first frame of " + (query or "the page"))


def run_script(driver, base, name, seconds):
    load(driver, base, "?script=test/" + name)
    code = wait_for(driver, "Module.zv.scriptExit !== null && Module.zv.scriptExit + 1", seconds, name) - 1
    if code != 0:
        raise Failure(f"{name} ended with exit code {code}")
    # The last frame's progress is on IndexedDB once no copy is running.
    wait_for(driver, "Module.zv.persisting === 0", 20, name + ": progress copied to IndexedDB")


def served_size(base_dir):
    """The page's total download as served (compressed where the server compresses)."""
    site = serve.Site(base_dir)
    total = 0
    for name in ("index.html", "zorvanti.js", "zorvanti.wasm", "zorvanti.data"):
        full = os.path.join(base_dir, name)
        ext = os.path.splitext(name)[1]
        total += len(site.gzipped(full)) if ext in serve.COMPRESSED else os.path.getsize(full)
    return total


def frame_times(driver, base, seconds=8):
    """The drift level's frames live: the game's own work per frame and the browser's frame interval, ms."""
    load(driver, base, "?scene=drift")
    time.sleep(2)  # past the scene's first frames
    driver.execute_script("Module.zv.frames = []; Module.zv.intervals = [];")
    time.sleep(seconds)
    work = sorted(driver.execute_script("return Module.zv.frames"))
    intervals = sorted(driver.execute_script("return Module.zv.intervals"))
    def pick(v, q):
        return v[min(len(v) - 1, int(q * len(v)))] if v else float("nan")
    return {name: {"frames": len(v), "min": pick(v, 0), "p50": pick(v, 0.5), "p99": pick(v, 0.99), "max": pick(v, 1)}
            for name, v in (("work", work), ("interval", intervals))}


def main():
    if len(sys.argv) != 2:
        print("usage: tests/web/page_test.py SITE", file=sys.stderr)
        return 2
    site = os.path.abspath(sys.argv[1])
    os.makedirs(os.path.join(site, "test"), exist_ok=True)
    for name in ("park1.zs", "after_reload.zs"):
        shutil.copy(os.path.join(HERE, name), os.path.join(site, "test", name))
    out = os.path.join(os.path.dirname(site), "test")
    os.makedirs(out, exist_ok=True)
    server = serve.start(site)
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    profile = tempfile.mkdtemp(prefix="zorvanti-chromium-")
    driver = None
    passed = failed = 0
    results = {"servedBytes": served_size(site)}
    try:
        driver = browser(profile)
        def size():
            if results["servedBytes"] > 20 * 1000 * 1000:
                raise Failure(f"the page downloads {results['servedBytes']} bytes, over 20 MB")

        def first_frame():
            load(driver, base)
            results["firstFrameMs"] = driver.execute_script("return Module.zv.firstFrameMs")
            if results["firstFrameMs"] > 3000:
                raise Failure(f"first frame {results['firstFrameMs']:.0f} ms after the page's start, over 3 s")

        def main_menu():
            time.sleep(1.5)
            png = driver.get_screenshot_as_png()
            with open(os.path.join(out, "menu.png"), "wb") as f:
                f.write(png)
            results["menuColours"] = check_real_content(png, out)

        steps = [
            ("the download is at most 20 MB", size),
            ("page loads and draws its first frame within 3 s", first_frame),
            ("main menu draws", main_menu),
            ("parking level 1 won by its pilot", lambda: run_script(driver, base, "park1.zs", 300)),
            ("progress kept over a reload", lambda: run_script(driver, base, "after_reload.zs", 60)),
            ("drift level frame times", lambda: results.update(drift=frame_times(driver, base))),
        ]
        for name, step in steps:
            try:
                step()
                passed += 1
                print(f"ok: {name}", flush=True)
            except Exception as e:  # every step is tried; the console tells what the page saw
                failed += 1
                print(f"FAIL: {name}: {e}", flush=True)
                print("browser console:")
                for entry in driver.get_log("browser"):
                    print("  " + entry.get("level", "") + " " + entry.get("message", ""))
    finally:
        if driver:
            driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("web: " + json.dumps(results))
    with open(os.path.join(out, "results.json"), "w") as f:
        json.dump(results, f, indent=1)
    print(f"web: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
