// The browser build on a phone: headless Chromium, driven over its DevTools protocol, opens the
// built site (served by app/web/serve.py) at a phone's viewport with touch over an emulated
// phone network, taps to start, taps at the enemies, and checks that the level started, shots
// were fired and the picture is not blank; then the frame time of a dense fight at the phone's
// pixel ratio against ratio 1, the lost GPU context, the phone turned sideways,
// progress over a reload, refused storage, no WebGL 2, and a reload with the server gone (the
// service worker plays it offline). Prints the figures and exits non-zero on any failure.
//
//   node --experimental-websocket tests/web/phone_test.mjs <site folder> <output folder>
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error("usage: phone_test.mjs <page folder> <output folder>");
  process.exit(2);
}
const phone = { width: 390, height: 844, ratio: 3 };
// A first visit over a phone network: 9 Mbit/s down, 150 ms of latency.
const network = { latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8 };
const limits = { firstVisitBytes: 1.4e6, firstFrameMs: 3000, denseFrameRatio: 1.5 };
const children = [];
const profile = mkdtempSync(join(tmpdir(), "railshot-chromium-"));

let failed = false;
function fail(message) {
  if (failed) return;
  failed = true;
  console.error("phone test: FAILED: " + message);
  console.error("phone test: the page's last console lines:\n  " + consoleLines.slice(-15).join("\n  "));
  for (const child of children) child.kill("SIGKILL");
  setTimeout(() => {
    rmSync(profile, { recursive: true, force: true });
    process.exit(1);
  }, 500);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Starts a program and resolves with the first match of `pattern` in its output.
function start(command, args, pattern, what) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    children.push(child);
    let seen = "";
    const timer = setTimeout(() => reject(new Error(what + " did not start in 30 s:\n" + seen)), 30000);
    const look = (chunk) => {
      seen += chunk;
      const match = pattern.exec(seen);
      if (match) { clearTimeout(timer); resolve(match); }
    };
    child.stdout.on("data", look);
    child.stderr.on("data", look);
    child.on("exit", (code) => reject(new Error(what + " exited with " + code + ":\n" + seen)));
  });
}

// One DevTools session on the page.
class Session {
  constructor(socket, sessionId) {
    this.socket = socket;
    this.sessionId = sessionId;
  }
  send(method, params = {}) { return send(this.socket, method, params, this.sessionId); }
}
const transfer = { bytes: 0, files: [] };
let nextId = 1;
const pending = new Map();
const listeners = [];
function send(socket, method, params, sessionId) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(method + ": no answer in 30 s")), 30000);
    pending.set(id, (message) => {
      clearTimeout(timer);
      if (message.error) reject(new Error(method + ": " + message.error.message));
      else resolve(message.result);
    });
  });
}

// The page's console, kept for the checks below.
const consoleLines = [];
function waitForConsole(pattern, seconds, what) {
  return new Promise((resolve, reject) => {
    const found = consoleLines.find((line) => pattern.test(line));
    if (found) return resolve(found);
    const timer = setTimeout(() => reject(new Error(what + ": not seen in " + seconds + " s")), seconds * 1000);
    listeners.push((line) => {
      if (pattern.test(line)) { clearTimeout(timer); resolve(line); }
    });
  });
}

// A PNG's pixels are not all one colour: decodes the RGB(A) rows and counts distinct colours.
function distinctColours(png) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString("ascii", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels) throw new Error("unexpected PNG format");
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const previous = Buffer.alloc(stride), row = Buffer.alloc(stride);
  const colours = new Set();
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = value & 255;
    }
    if (y % 8 === 0)
      for (let x = 0; x < width; x += 8) colours.add(row.readUIntBE(x * channels, 3));
    row.copy(previous);
  }
  return colours.size;
}

async function screenshot(session, name) {
  const shot = await session.send("Page.captureScreenshot", { format: "png" });
  const png = Buffer.from(shot.data, "base64");
  writeFileSync(join(outDir, name), png);
  const colours = distinctColours(png);
  console.log(`phone test: ${name}: ${colours} colours`);
  if (colours < 16) fail(name + " is blank (" + colours + " colours)");
  return png;
}

// A tap at CSS pixels (x, y from the top left), as a finger would give it.
// The finger stays down for two of the page's frames, so the game sees it however slow they are.
async function tap(session, x, y) {
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await session.send("Runtime.evaluate", {
    awaitPromise: true, expression: "new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))" });
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The frame times over `seconds` of the page's animation frames.
function measureFrames(session, seconds) {
  return session.send("Runtime.evaluate", { awaitPromise: true, returnByValue: true, expression: `
    new Promise((resolve) => {
      const times = []; let last = 0;
      const step = (now) => {
        if (last) times.push(now - last);
        last = now;
        if (times.reduce((a, b) => a + b, 0) < ${seconds * 1000}) requestAnimationFrame(step); else resolve(times);
      };
      requestAnimationFrame(step);
    })` }).then((answer) => answer.result.value);
}
function median(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function printFrames(what, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const p95 = sorted[Math.floor(sorted.length * 0.95)];
  console.log(`phone test: ${what}: frame time over ${times.length} frames of the fight: ` +
              `median ${median(times).toFixed(1)} ms, 95th percentile ${p95.toFixed(1)} ms`);
  return median(times);
}
async function evaluate(session, expression) {
  const answer = await session.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
  if (answer.exceptionDetails) fail(expression + ": " + answer.exceptionDetails.exception?.description);
  return answer.result.value;
}

// Where the first group of the first level stands as it steps out (fractions of the viewport).
const targets = [[0.33, 0.53], [0.63, 0.53], [0.82, 0.53], [0.5, 0.56]];
const saveFile = "/libsdl/Corvale/Railshot/Data.GameData";
const busiestLevel = 15;

async function main() {
  const served = await start("python3", ["-u", new URL("../../app/web/serve.py", import.meta.url).pathname, pageDir, "--port", "0"],
                             /serving http:\/\/127\.0\.0\.1:(\d+)\//, "the page server");
  const server = children[children.length - 1];
  const url = `http://127.0.0.1:${served[1]}/index.html?arg=--levels&arg=1&arg=--report&arg=/report.json`;
  const devtools = await start("chromium", [
    "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check", "--disable-gpu-sandbox",
    "--disable-background-networking", "--disable-extensions", "--disable-sync", "--mute-audio",
    "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank",
  ], /DevTools listening on (ws:\/\/\S+)/, "chromium");

  const socket = new WebSocket(devtools[1]);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = () => reject(new Error("DevTools socket")); });
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      pending.get(message.id)(message);
      pending.delete(message.id);
    } else if (message.method === "Runtime.consoleAPICalled") {
      const line = message.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
      consoleLines.push(line);
      if (message.params.type === "error") consoleLines.push("console error: " + line);
      for (const listener of listeners) listener(line);
    } else if (message.method === "Log.entryAdded") {
      const { level, text, url } = message.params.entry;
      if (level === "error") consoleLines.push(`browser error: ${text} ${url || ""}`);
    } else if (message.method === "Network.loadingFinished") {
      transfer.bytes += message.params.encodedDataLength;
    } else if (message.method === "Network.responseReceived") {
      const { url, headers } = message.params.response;
      const encoding = Object.entries(headers).find(([key]) => key.toLowerCase() === "content-encoding");
      transfer.files.push(new URL(url).pathname.replace(/^.*\//, "") + (encoding ? " (" + encoding[1] + ")" : ""));
    } else if (message.method === "Runtime.exceptionThrown") {
      consoleLines.push("exception: " + JSON.stringify(message.params.exceptionDetails.exception?.description));
      console.error("phone test: page exception: " + message.params.exceptionDetails.exception?.description);
    }
  };
  const { targetInfos } = await send(socket, "Target.getTargets", {});
  const target = targetInfos.find((t) => t.type === "page");
  const { sessionId } = await send(socket, "Target.attachToTarget", { targetId: target.targetId, flatten: true });
  const page = new Session(socket, sessionId);
  await page.send("Runtime.enable");
  await page.send("Log.enable");
  await page.send("Page.enable");
  await page.send("Emulation.setDeviceMetricsOverride",
                  { width: phone.width, height: phone.height, deviceScaleFactor: phone.ratio, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });

  // The first visit: everything comes over the phone network, compressed.
  await page.send("Network.enable");
  await page.send("Network.emulateNetworkConditions", { offline: false, ...network });
  await page.send("Page.navigate", { url });
  const first = await waitForConsole(/railshot page: first frame (\d+) ms/, 120, "the first frame");
  const firstFrameMs = Number(/(\d+) ms/.exec(first)[1]);
  await waitForConsole(/railshot page: kept for offline play/, 30, "the service worker's registration");
  const canvas = await page.send("Runtime.evaluate", {
    expression: "JSON.stringify([Module.canvas.width, Module.canvas.height, devicePixelRatio])", returnByValue: true });
  console.log(`phone test: first visit at 9 Mbit/s and 150 ms: first frame after ${firstFrameMs} ms, ` +
              `${transfer.bytes} bytes transferred: ${transfer.files.join(", ")}`);
  console.log(`phone test: canvas ${canvas.result.value} (pixels, ratio)`);
  if (transfer.bytes > limits.firstVisitBytes) fail(`the first visit took ${transfer.bytes} bytes, over ${limits.firstVisitBytes}`);
  if (firstFrameMs > limits.firstFrameMs) fail(`the first frame came after ${firstFrameMs} ms, over ${limits.firstFrameMs}`);
  await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.send("Network.disable");
  const errors = consoleLines.filter((line) => /^(console|browser) error:/.test(line));
  if (errors.length) fail("the first visit logged errors: " + errors.join(" | "));

  // Installable: the manifest names the game, upright and standalone, with its icons at 192 and
  // 512 pixels, maskable, which load as PNGs of those sizes.
  const { url: manifestUrl, errors: manifestErrors, data: manifestText } = await page.send("Page.getAppManifest");
  if (!manifestText) fail("the page has no manifest");
  if (manifestErrors.length) fail("the manifest has errors: " + JSON.stringify(manifestErrors));
  const manifest = JSON.parse(manifestText);
  if (manifest.name !== "Railshot" || manifest.orientation !== "portrait" || manifest.display !== "standalone")
    fail("the manifest does not say Railshot, portrait, standalone: " + manifestText);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
    if (!icon || !/maskable/.test(icon.purpose)) fail(`the manifest has no maskable ${size}px icon`);
    const got = await evaluate(page, `fetch(new URL(${JSON.stringify(icon.src)}, ${JSON.stringify(manifestUrl)}))
      .then((r) => r.arrayBuffer()).then((b) => { const v = new DataView(b); return [v.getUint32(16), v.getUint32(20)]; })`);
    if (got[0] !== size || got[1] !== size) fail(`the ${size}px icon is ${got.join("x")}`);
  }
  console.log("phone test: the manifest and its 192 and 512 px icons are in place");
  await sleep(3000);
  await screenshot(page, "start.png");

  await tap(page, phone.width / 2, phone.height * 0.6);
  await waitForConsole(/"event":"level_started"/, 30, "level_started after the tap to start");
  console.log("phone test: the level started");

  // The first group steps out at the start of the level: tap where they stand, a few times.
  await sleep(1000);
  for (let round = 0; round < 4; ++round) {
    for (const [fx, fy] of targets) await tap(page, phone.width * fx, phone.height * fy);
    if (round === 0) await screenshot(page, "fight.png");
  }


  // The run ends with the first level, won or lost, and writes its report. Taps that win the
  // first group lead on to the next, which waits for the player: the taps go on until the end.
  const levelEnd = waitForConsole(/^railshot: \d+ frames/, 600, "the end of the first level");
  let levelOver = false;
  levelEnd.then(() => { levelOver = true; }, () => {});
  while (!levelOver) {
    for (const [fx, fy] of targets) if (!levelOver) await tap(page, phone.width * fx, phone.height * fy);
    await Promise.race([levelEnd, sleep(2000)]);
  }
  await levelEnd;
  const read = await page.send("Runtime.evaluate", {
    expression: "new TextDecoder().decode(FS.readFile('/report.json'))", returnByValue: true });
  if (read.exceptionDetails) fail("no report: " + read.exceptionDetails.exception?.description);
  const report = JSON.parse(read.result.value);
  console.log(`phone test: report: ${report.shotsFired} shots, levels ${JSON.stringify(report.levels)}, errors ${report.errors.length}`);
  if (!report.analytics.some((e) => e.event === "level_started")) fail("the report has no level_started");
  if (!(report.shotsFired > 0)) fail("no shot was fired");
  if (report.errors.length) fail("the game logged errors: " + report.errors.join(" | "));
  console.log(`phone test: money after level 1: ${report.gameData.currency}`);

  // Progress survives a reload: the save is moved on to the busiest level, copied to IndexedDB,
  // the page reloaded, and the game must start there.
  const saved = consoleLines.filter((line) => line.includes("railshot page: progress saved")).length;
  await evaluate(page, `(() => {
    const save = JSON.parse(new TextDecoder().decode(FS.readFile("${saveFile}")));
    save.currentLevel.value = ${busiestLevel - 1};
    FS.writeFile("${saveFile}", JSON.stringify(save));
    Module.railshotPersist();
  })()`);
  const deadline = Date.now() + 30000;
  while (consoleLines.filter((line) => line.includes("railshot page: progress saved")).length <= saved) {
    if (Date.now() > deadline) fail("the save was not copied to IndexedDB within 30 s");
    await sleep(100);
  }
  consoleLines.length = 0;
  await page.send("Page.navigate", { url: url.replace(/\?.*$/, "") });
  await waitForConsole(/railshot page: first frame/, 120, "the first frame after the reload");
  const level = await evaluate(page, `JSON.parse(new TextDecoder().decode(FS.readFile("${saveFile}"))).currentLevel.value`);
  if (level !== busiestLevel - 1) fail(`after the reload the save is at level index ${level}, not ${busiestLevel - 1}`);
  console.log(`phone test: the save outlived the reload (level ${busiestLevel})`);
  await sleep(2000);
  await tap(page, phone.width / 2, phone.height * 0.6);
  await waitForConsole(new RegExp(`"event":"level_started","levelID":${busiestLevel}\\d{3}\\b`), 30, `level ${busiestLevel} started`);
  // The whole level is on screen from its start, the first group stepping out. Its frame time at
  // the phone's pixel ratio against ratio 1 just after, in pairs, so the fight's course weighs on
  // both alike: ratio 3 with the page's cap as shipped (2) and ratio 1, then ratio 3 uncapped (the
  // dynamic resolution alone) and ratio 1. A change of the pixel ratio alone fires no resize
  // event, which the game sizes its canvas on (a phone changes it only with its size), so the
  // test sends one.
  const resolution = () => (consoleLines.filter((line) => /The frame is drawn at/.test(line)).pop() || "full size")
    .replace(/^.*The frame is drawn at/, "frame at");
  const atRatio = async (ratio, cap) => {
    await evaluate(page, `Module.railshotSetPixelRatioCap(${cap})`);
    await page.send("Emulation.setDeviceMetricsOverride", { width: phone.width, height: phone.height, deviceScaleFactor: ratio, mobile: true });
    await evaluate(page, "window.dispatchEvent(new Event('resize'))");
    await sleep(500);
  };
  const phase = async (what, ratio, cap) => {
    await atRatio(ratio, cap);
    const times = await measureFrames(page, 3);
    const canvas = await evaluate(page, "[Module.canvas.width, Module.canvas.height]");
    printFrames(`level ${busiestLevel} at pixel ratio ${ratio}${what}`, times);
    console.log(`phone test:   canvas ${canvas.join("x")}, ${resolution()}`);
    return { times, canvas };
  };
  await sleep(500);  // the level's first frames
  const capped = await phase(" (cap 2)", phone.ratio, 2);
  await screenshot(page, "busiest.png");
  // The canvas holds at most twice the CSS pixels (the cap) and, with the HUD's floor of a pixel
  // a point, at least as many as they.
  if (capped.canvas[0] > phone.width * 2 || capped.canvas[0] < phone.width)
    fail(`at pixel ratio ${phone.ratio} the canvas is ${capped.canvas.join("x")}, not between 1 and 2 times ${phone.width}x${phone.height}`);
  const plain = (await phase("", 1, 2)).times;
  const uncapped = await phase(" (uncapped)", phone.ratio, phone.ratio);
  await screenshot(page, "busiest-uncapped.png");
  const plainAfter = (await phase("", 1, 2)).times;
  await atRatio(phone.ratio, 2);
  const cappedRatio = median(capped.times) / median(plain), uncappedRatio = median(uncapped.times) / median(plainAfter);
  console.log(`phone test: frame time at pixel ratio ${phone.ratio} over ratio 1: ${cappedRatio.toFixed(2)} with the cap, ` +
              `${uncappedRatio.toFixed(2)} uncapped`);
  if (cappedRatio > limits.denseFrameRatio)
    fail(`at pixel ratio ${phone.ratio} a frame takes ${cappedRatio.toFixed(2)} times as long as at ratio 1, over ${limits.denseFrameRatio}`);

  // The browser takes the GPU context away (as phones do to a page in the background) and gives
  // it back: the game waits under its pause card and a tap plays on, drawn again.
  await evaluate(page, "window.railshotLoseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context'); railshotLoseContext.loseContext()");
  await waitForConsole(/took the WebGL context away/, 10, "the game hearing of the lost context");
  await sleep(500);
  await evaluate(page, "railshotLoseContext.restoreContext()");
  await waitForConsole(/rebuilt its GPU objects/, 10, "the renderer rebuilding after the context came back");
  await sleep(1000);
  const restored = await screenshot(page, "context-restored.png");
  await tap(page, phone.width / 2, phone.height * 0.6);
  await sleep(1000);
  for (const [fx, fy] of targets) await tap(page, phone.width * fx, phone.height * fy);
  const resumed = await screenshot(page, "context-resumed.png");
  if (resumed.equals(restored)) fail("after the tap the picture did not change: the game does not draw again");
  console.log("phone test: the context was lost and restored, and the game drew again after a tap");

  // Storage refused: the page says so, the game still starts, and what was saved before is
  // still there afterwards.
  const refuse = await page.send("Page.addScriptToEvaluateOnNewDocument", { source:
    "Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused by the test', 'SecurityError'); } });" });
  await page.send("Page.navigate", { url: url.replace(/\?.*$/, "") });
  await waitForConsole(/railshot page: .*storage is refused/, 60, "the notice for refused storage");
  await waitForConsole(/railshot page: first frame/, 120, "the first frame with storage refused");
  await sleep(2000);
  await screenshot(page, "storage-refused.png");
  await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: refuse.identifier });
  consoleLines.length = 0;
  await page.send("Page.navigate", { url: url.replace(/\?.*$/, "") });
  await waitForConsole(/railshot page: first frame/, 120, "the first frame after storage came back");
  const kept = await evaluate(page, `JSON.parse(new TextDecoder().decode(FS.readFile("${saveFile}"))).currentLevel.value`);
  if (kept !== busiestLevel - 1) fail(`the session without storage lost the save (level index ${kept})`);
  console.log("phone test: storage refused: the page said so, the game ran, the save was kept");

  // Offline: the server is gone, and the service worker serves the page and the game from its cache.
  server.kill("SIGKILL");
  consoleLines.length = 0;
  await page.send("Page.navigate", { url: url.replace(/\?.*$/, "") });
  await waitForConsole(/railshot page: first frame/, 120, "the first frame offline");
  await sleep(2000);
  await screenshot(page, "offline.png");
  await tap(page, phone.width / 2, phone.height * 0.6);
  await waitForConsole(/"event":"level_started"/, 30, "level_started offline");
  console.log("phone test: with the server gone the service worker served the game, and it played");

  // Turned sideways: a card asks for the phone upright and the game waits; upright again, the
  // game's pause card takes the tap that plays on.
  await page.send("Emulation.setDeviceMetricsOverride", { width: phone.height, height: phone.width, deviceScaleFactor: phone.ratio, mobile: true });
  await waitForConsole(/wider than tall: the game waits/, 10, "the game pausing when turned sideways");
  const card = await evaluate(page, "getComputedStyle(document.getElementById('rotate')).display");
  if (card !== "flex") fail(`the rotate card is not shown sideways (display ${card})`);
  await sleep(500);
  await screenshot(page, "sideways.png");
  await page.send("Emulation.setDeviceMetricsOverride", { width: phone.width, height: phone.height, deviceScaleFactor: phone.ratio, mobile: true });
  await sleep(1000);
  const cardUpright = await evaluate(page, "getComputedStyle(document.getElementById('rotate')).display");
  if (cardUpright !== "none") fail(`the rotate card stays upright (display ${cardUpright})`);
  await screenshot(page, "upright-again.png");
  console.log("phone test: sideways the rotate card showed and the game paused; upright the card went");

  // No WebGL 2: a clear message instead of the game.
  await page.send("Page.addScriptToEvaluateOnNewDocument", { source:
    "const real = HTMLCanvasElement.prototype.getContext; HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return kind === 'webgl2' ? null : real.call(this, kind, ...rest); };" });
  await page.send("Page.navigate", { url: url.replace(/\?.*$/, "") });
  await waitForConsole(/railshot page: Railshot needs WebGL 2/, 60, "the notice for a browser without WebGL 2");
  console.log("phone test: without WebGL 2 the page says so");

  const exceptions = consoleLines.filter((line) => line.startsWith("exception:"));
  if (exceptions.length) fail("the page threw: " + exceptions.join(" | "));

  socket.close();
  for (const child of children) child.kill("SIGKILL");
  console.log("phone test: passed");
  setTimeout(() => rmSync(profile, { recursive: true, force: true }), 500);
}

main().catch((error) => fail(error.message));
