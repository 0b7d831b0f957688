#!/usr/bin/env python3
"""app/web/serve.py: the cache headers, the compressed copies by Accept-Encoding, ETags and the
folder's bounds, over real HTTP on 127.0.0.1 against a site in a temporary folder.

    python3 tests/web/serve_test.py
"""
import gzip
import http.client
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "app" / "web" / "serve.py"
HASHED = "railshot.0123456789ab.wasm"


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = Path(cls.folder.name)
        (root / "site").mkdir()
        (root / "site" / "index.html").write_text("<!doctype html>page")
        (root / "site" / "index.html.gz").write_bytes(gzip.compress(b"<!doctype html>page"))
        (root / "site" / HASHED).write_bytes(b"\0asm wasm")
        (root / "site" / (HASHED + ".br")).write_bytes(b"brotli copy")
        (root / "site" / (HASHED + ".gz")).write_bytes(b"gzip copy")
        (root / "secret.txt").write_text("outside the site")
        cls.server = subprocess.Popen([sys.executable, "-u", str(SERVER), str(root / "site"), "--port", "0"],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()  # the server prints it once it listens
        if not line.startswith("serving http://127.0.0.1:"):
            cls.server.kill()
            raise RuntimeError("the server did not start: " + line)
        cls.port = int(line.rsplit(":", 1)[1].strip("/\n"))

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, headers=None, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.request(method, path, headers=headers or {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_hashed_files_are_kept_for_a_year_and_the_rest_revalidated(self):
        cases = [
            (HASHED, "public, max-age=31536000, immutable", "application/wasm"),
            ("index.html", "no-cache", "text/html; charset=utf-8"),
            ("", "no-cache", "text/html; charset=utf-8"),
        ]
        for path, cache, kind in cases:
            with self.subTest(path=path):
                response, _ = self.get("/" + path + "?arg=--seed&arg=3")
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Cache-Control"), cache)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")

    def test_the_best_copy_the_request_accepts_is_sent(self):
        cases = [
            ("gzip, deflate, br", "br", b"brotli copy"),
            ("gzip, br;q=0", "gzip", b"gzip copy"),
            ("GZIP", "gzip", b"gzip copy"),
            ("deflate", None, b"\0asm wasm"),
            ("", None, b"\0asm wasm"),
        ]
        for accept, coding, body in cases:
            with self.subTest(accept=accept):
                response, got = self.get("/" + HASHED, {"Accept-Encoding": accept})
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(got, body)
                self.assertEqual(int(response.getheader("Content-Length")), len(body))
        # A file with only a gzip copy falls back to it when brotli is asked for first.
        response, got = self.get("/index.html", {"Accept-Encoding": "br, gzip"})
        self.assertEqual(response.getheader("Content-Encoding"), "gzip")
        self.assertEqual(gzip.decompress(got), b"<!doctype html>page")

    def test_an_unchanged_page_answers_304_and_a_changed_etag_gets_the_page(self):
        response, _ = self.get("/index.html")
        etag = response.getheader("ETag")
        self.assertTrue(etag)
        again, body = self.get("/index.html", {"If-None-Match": etag})
        self.assertEqual(again.status, 304)
        self.assertEqual(body, b"")
        stale, body = self.get("/index.html", {"If-None-Match": '"old"'})
        self.assertEqual(stale.status, 200)
        self.assertEqual(body, b"<!doctype html>page")

    def test_head_sends_the_headers_without_the_body(self):
        response, body = self.get("/" + HASHED, method="HEAD")
        self.assertEqual(response.status, 200)
        self.assertEqual(int(response.getheader("Content-Length")), len(b"\0asm wasm"))
        self.assertEqual(body, b"")

    def test_nothing_outside_the_site_or_its_compressed_copies_is_served(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/missing.js", "/index.html.gz", "/" + HASHED + ".br"]:
            with self.subTest(path=path):
                response, _ = self.get(path)
                self.assertEqual(response.status, 404)
        response, _ = self.get("/index.html", method="POST")
        self.assertEqual(response.status, 501)


if __name__ == "__main__":
    unittest.main()
