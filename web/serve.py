#!/usr/bin/env python3
"""Serves the browser build: web/serve.py SITE [PORT]

Loopback only (127.0.0.1), files of SITE only (no listings), each with its MIME type; text, script,
WebAssembly and data files go gzip-compressed to a browser that takes it, as a web server would serve
them to players. Port 0 picks a free one; the address is printed on the first line.
"""
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".zs": "text/plain; charset=utf-8",
    ".json": "application/json",
    ".png": "image/png",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".zs", ".json"}


class Site:
    """The files under one folder, and their compressed forms made once per change."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.cache = {}

    def path_of(self, url_path):
        rel = url_path.split("?", 1)[0].split("#", 1)[0]
        if rel.endswith("/"):
            rel += "index.html"
        full = os.path.realpath(os.path.join(self.root, rel.lstrip("/")))
        if full != self.root and not full.startswith(self.root + os.sep):
            return None
        return full if os.path.isfile(full) else None

    def gzipped(self, full):
        stat = os.stat(full)
        key = (full, stat.st_mtime_ns, stat.st_size)
        with self.lock:
            if key not in self.cache:
                with open(full, "rb") as f:
                    self.cache[key] = gzip.compress(f.read(), compresslevel=9, mtime=0)
            return self.cache[key]


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.answer(True)

        def do_HEAD(self):
            self.answer(False)

        def answer(self, with_body):
            full = site.path_of(self.path)
            ext = os.path.splitext(full)[1] if full else ""
            if not full or ext not in TYPES:
                self.send_error(404)
                return
            accepts = "gzip" in self.headers.get("Accept-Encoding", "")
            if accepts and ext in COMPRESSED:
                body = site.gzipped(full)
            else:
                with open(full, "rb") as f:
                    body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", TYPES[ext])
            if accepts and ext in COMPRESSED:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            if with_body:
                self.wfile.write(body)

        def log_message(self, fmt, *args):
            if os.environ.get("ZORVANTI_SERVE_LOG"):
                super().log_message(fmt, *args)

    return Handler


def start(root, port=0):
    """A running server in a thread of its own; .server_address gives the port."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(Site(root)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) not in (2, 3) or not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        print("usage: web/serve.py SITE [PORT]  (SITE: the folder with index.html, build-web/site)", file=sys.stderr)
        return 2
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8029
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(Site(sys.argv[1])))
    print(f"serving {sys.argv[1]} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
