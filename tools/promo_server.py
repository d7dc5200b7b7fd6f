#!/usr/bin/env python3
"""A cross-promotion endpoint for trying the game's MORE GAMES screen by hand.

Serves, on loopback only, the app list (POST Action=getApps), the click reports (POST
Action=clickApp&package=...) and a generated PNG icon for every app (GET /icons/N.png).
Python's standard library only.

    tools/promo_server.py [--port 18800]
    ./build/zorvanti --set promo.endpoint=http://127.0.0.1:18800/arabalar/vexta.php
"""
import argparse
import http.server
import struct
import sys
import urllib.parse
import zlib

PATH = "/arabalar/vexta.php"

# package identifier, display name, icon colour (RGB) and a second colour for its stripe
APPS = [
    ("com.zorvanti.puzzleland", "Puzzle Land", (236, 64, 122), (255, 235, 59)),
    ("com.zorvanti.wordquest", "Word Quest", (66, 165, 245), (255, 255, 255)),
    ("com.zorvanti.jumpkitgo", "Jump Kit Go", (102, 187, 106), (33, 33, 33)),
    ("com.zorvanti.chess", "Chess", (120, 144, 156), (250, 250, 250)),
    ("com.zorvanti.truckdrive", "Truck Driver 3D", (255, 167, 38), (62, 39, 35)),
    ("com.zorvanti.citybus", "City Bus", (171, 71, 188), (255, 241, 118)),
    ("com.zorvanti.tractor", "Farm Tractor", (141, 110, 99), (139, 195, 74)),
    ("com.zorvanti.moto", "Moto Stunts", (239, 83, 80), (38, 50, 56)),
    ("com.zorvanti.airport", "Airport Rush", (38, 198, 218), (255, 255, 255)),
    ("com.zorvanti.sudoku", "Sudoku", (92, 107, 192), (255, 213, 79)),
    ("com.zorvanti.fishing", "Go Fishing", (0, 137, 123), (255, 138, 101)),
    ("com.zorvanti.snow", "Snow Plow Sim", (176, 190, 197), (21, 101, 192)),
]


def png(width, height, pixel):
    """A PNG of RGBA pixels, pixel(x, y) -> (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def icon(index, size=128):
    """A rounded tile in the app's colour with a diagonal stripe and a ring, so icons tell apart."""
    _, _, base, stripe = APPS[index]
    radius = size * 0.18

    def pixel(x, y):
        # Rounded corners: transparent outside the corner circles.
        cx = min(max(x, radius), size - 1 - radius)
        cy = min(max(y, radius), size - 1 - radius)
        if (x - cx) ** 2 + (y - cy) ** 2 > radius ** 2:
            return (0, 0, 0, 0)
        d = ((x - size / 2) ** 2 + (y - size / 2) ** 2) ** 0.5
        if size * 0.22 < d < size * 0.3:
            return (*stripe, 255)
        if abs((x + y) - size * (0.6 + 0.2 * (index % 3))) < size * 0.06:
            return (*stripe, 255)
        shade = 1.0 - 0.25 * y / size
        return (int(base[0] * shade), int(base[1] * shade), int(base[2] * shade), 255)

    return png(size, size, pixel)


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "PromoServer/1"

    def send(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        if urllib.parse.urlsplit(self.path).path != PATH:
            return self.send(404, b"not here", "text/plain")
        length = min(int(self.headers.get("Content-Length") or 0), 64 * 1024)
        form = urllib.parse.parse_qs(self.rfile.read(length).decode("utf-8", "replace"))
        action = form.get("Action", [""])[0]
        if action == "getApps":
            host = self.headers.get("Host") or "127.0.0.1:%d" % self.server.server_port
            pieces = []
            for i, (package, name, _, _) in enumerate(APPS):
                pieces += [package, name, "http://%s/icons/%d.png" % (host, i)]
            return self.send(200, ("apps:" + "<->".join(pieces)).encode("utf-8"), "text/plain; charset=utf-8")
        if action == "clickApp":
            self.log_message("click on %s", form.get("package", ["?"])[0])
            return self.send(200, b"ok", "text/plain")
        return self.send(400, b"unknown action", "text/plain")

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.startswith("/icons/") and path.endswith(".png"):
            try:
                index = int(path[len("/icons/"):-len(".png")])
            except ValueError:
                index = -1
            if 0 <= index < len(APPS):
                return self.send(200, icon(index), "image/png")
        return self.send(404, b"not here", "text/plain")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--port", type=int, default=18800, help="port on 127.0.0.1 (0: any free one)")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print("promo endpoint: http://127.0.0.1:%d%s" % (server.server_port, PATH), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
