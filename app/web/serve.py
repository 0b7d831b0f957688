#!/usr/bin/env python3
"""Serves the browser build's site folder (app/web/site.py makes it) the way a good static host does.

    serve.py <site folder> [--host 127.0.0.1] [--port 8080]    (port 0: any free port)

Prints "serving http://<host>:<port>/" once it listens. A file named by its content's hash is sent
with "Cache-Control: public, max-age=31536000, immutable"; index.html and sw.js with "no-cache" and
an ETag, so a browser asks each time and gets 304 when nothing changed. A pre-compressed .br or
.gz copy goes out in place of the file when the request's Accept-Encoding allows it. Only files
inside the folder are served, and only GET and HEAD.
"""
import argparse
import hashlib
import http.server
import re
import sys
import urllib.parse
from pathlib import Path

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]  # preferred first


def accepted(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        fields = part.strip().split(";")
        name = fields[0].strip().lower()
        q = 1.0
        for field in fields[1:]:
            key, _, value = field.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name)
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    root = Path(".")
    protocol_version = "HTTP/1.1"
    server_version = "railshot-serve"

    def do_GET(self):
        self.respond(body=True)

    def do_HEAD(self):
        self.respond(body=False)

    def respond(self, body):
        path = self.resolve()
        if path is None:
            self.send_error(404, "Not found")
            return
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        sent, coding = path, None
        for name, suffix in ENCODINGS:
            candidate = path.with_name(path.name + suffix)
            if name in codings and candidate.is_file():
                sent, coding = candidate, name
                break
        data = sent.read_bytes()
        hashed = HASHED.search(path.name) is not None
        etag = '"' + hashlib.sha256(data).hexdigest()[:16] + (("-" + coding) if coding else "") + '"'
        if not hashed and self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if hashed else "no-cache")
        self.send_header("ETag", etag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        if coding:
            self.send_header("Content-Encoding", coding)
        self.end_headers()
        if body:
            self.wfile.write(data)

    def resolve(self):
        """The file the request names inside the root, or None."""
        name = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0])
        if name.endswith("/"):
            name += "index.html"
        try:
            path = (self.root / name.lstrip("/")).resolve()
        except (OSError, ValueError):
            return None
        if self.root not in path.parents or not path.is_file():
            return None
        if path.suffix in (".gz", ".br"):
            return None  # the copies are served only in place of their file
        return path

    def log_message(self, format, *args):
        pass  # quiet: a page load is dozens of lines


def main():
    parser = argparse.ArgumentParser(description="Serves Railshot's browser build.")
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    root = Path(options.folder).resolve()
    if not (root / "index.html").is_file():
        print(f"serve: {root} has no index.html (scripts/web --no-serve makes the site)", file=sys.stderr)
        sys.exit(2)
    Handler.root = root
    server = http.server.ThreadingHTTPServer((options.host, options.port), Handler)
    print(f"serving http://{options.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
