#!/usr/bin/env python3
"""Turns the browser build's output into the folder a web host serves.

    site.py <built page folder> <site folder> <icon folder>

Every file but index.html and sw.js is named by a hash of its content (railshot.3f2a9c01d4e5.wasm),
so a host may let browsers keep it for a year; index.html, never cached without asking, names
this build's files. The service worker (sw.js, a fixed name as browsers require) precaches them
for offline play. Text and binary files get pre-compressed .gz and .br copies beside them for a
server that honours Accept-Encoding (app/web/serve.py does). Python's standard library and
Debian's brotli only.
"""
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
# What the page loads by these names; the page's table maps them to the hashed ones.
GAME_FILES = ["railshot.js", "railshot.wasm", "railshot.data"]
ICONS = ["icon-192.png", "icon-512.png", "favicon.png"]
COMPRESSED = {".js", ".wasm", ".data", ".html", ".webmanifest"}


def fail(message):
    print("site: " + message, file=sys.stderr)
    sys.exit(1)


def hashed_name(name, content):
    stem, dot, ext = name.partition(".")
    return f"{stem}.{hashlib.sha256(content).hexdigest()[:12]}.{ext}"


def replace_once(text, marker, value, what):
    if text.count(marker) != 1:
        fail(f"{what} has {text.count(marker)} copies of {marker}, not one")
    return text.replace(marker, value)


def manifest(names):
    # Installed, the game opens upright and full screen, in its own colours.
    icons = []
    for size in (192, 512):
        icons.append({"src": names[f"icon-{size}.png"], "sizes": f"{size}x{size}", "type": "image/png",
                      "purpose": "any maskable"})
    return json.dumps({
        "name": "Railshot",
        "short_name": "Railshot",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": "#141824",
        "theme_color": "#141824",
        "icons": icons,
    }, indent=2).encode()


def compress(path):
    data = path.read_bytes()
    # mtime 0: the same build gives the same bytes.
    with open(str(path) + ".gz", "wb") as out:
        with gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0, filename="") as packed:
            packed.write(data)
    brotli = shutil.which("brotli")
    if not brotli:
        fail("brotli is missing: run scripts/install-deps.sh --web")
    subprocess.run([brotli, "--best", "--force", "--output=" + str(path) + ".br", str(path)], check=True)


def main():
    if len(sys.argv) != 4:
        fail("usage: site.py <built page folder> <site folder> <icon folder>")
    built, site, icons = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])

    contents = {}
    for name in GAME_FILES:
        path = built / name
        if not path.is_file() or path.stat().st_size == 0:
            fail(f"the build made no {path}")
        contents[name] = path.read_bytes()
    for name in ICONS:
        path = icons / name
        if not path.is_file():
            fail(f"no icon {path} (railshot_icons draws them)")
        contents[name] = path.read_bytes()
    names = {name: hashed_name(name, content) for name, content in contents.items()}
    contents["railshot.webmanifest"] = manifest(names)
    names["railshot.webmanifest"] = hashed_name("railshot.webmanifest", contents["railshot.webmanifest"])

    page = (built / "railshot.html").read_text()
    page = replace_once(page, "/*railshot-files*/{}", json.dumps(names, sort_keys=True), "the page")
    sizes = {name: len(contents[name]) for name in GAME_FILES}
    page = replace_once(page, "/*railshot-sizes*/{}", json.dumps(sizes, sort_keys=True), "the page")
    for name in ("railshot.webmanifest", "favicon.png", "icon-192.png"):
        page = replace_once(page, f'href="{name}"', f'href="{names[name]}"', "the page")

    precache = ["./"] + sorted(names.values())
    worker = (HERE / "sw.js").read_text()
    version = hashlib.sha256(page.encode()).hexdigest()[:12]
    worker = replace_once(worker, '/*railshot-version*/""', json.dumps(version), "sw.js")
    worker = replace_once(worker, "/*railshot-precache*/[]", json.dumps(precache), "sw.js")

    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name, content in contents.items():
        (site / names[name]).write_bytes(content)
    (site / "index.html").write_text(page)
    (site / "sw.js").write_text(worker)
    for path in sorted(site.iterdir()):
        if path.suffix in COMPRESSED:  # sw.js among them, by its .js
            compress(path)


if __name__ == "__main__":
    main()
