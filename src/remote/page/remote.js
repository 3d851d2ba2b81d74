// The page of the remote: pairs once, then authenticates each connection and sends wishes. It draws
// lamps only from the server's state; a touch shows a press mark until the answer or the next state.
"use strict";
(function () {

// SHA-256 and HMAC-SHA256 of our own: a page served over plain HTTP on the school's network is no secure
// context, and browsers give it no crypto.subtle (over HTTPS the same code serves as well).
const K = new Uint32Array([
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
  0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
  0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
  0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
  0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
  0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
  0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
  0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);

function sha256(bytes) {
  const length = bytes.length;
  const padded = new Uint8Array(((length + 9 + 63) >> 6) << 6);
  padded.set(bytes);
  padded[length] = 0x80;
  const view = new DataView(padded.buffer);
  view.setUint32(padded.length - 8, Math.floor(length / 0x20000000));
  view.setUint32(padded.length - 4, (length << 3) >>> 0);
  const h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]);
  const w = new Uint32Array(64);
  const rotr = (x, n) => (x >>> n) | (x << (32 - n));
  for (let block = 0; block < padded.length; block += 64) {
    for (let i = 0; i < 16; i++) w[i] = view.getUint32(block + 4 * i);
    for (let i = 16; i < 64; i++) {
      const s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >>> 3);
      const s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >>> 10);
      w[i] = (w[i - 16] + s0 + w[i - 7] + s1) >>> 0;
    }
    let [a, b, c, d, e, f, g, hh] = h;
    for (let i = 0; i < 64; i++) {
      const t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) >>> 0;
      const t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) >>> 0;
      hh = g; g = f; f = e; e = (d + t1) >>> 0; d = c; c = b; b = a; a = (t1 + t2) >>> 0;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
  }
  const out = new Uint8Array(32);
  const outView = new DataView(out.buffer);
  for (let i = 0; i < 8; i++) outView.setUint32(4 * i, h[i]);
  return out;
}

function concat(a, b) {
  const out = new Uint8Array(a.length + b.length);
  out.set(a);
  out.set(b, a.length);
  return out;
}

function hmac(key, message) {
  const block = new Uint8Array(64);
  block.set(key.length > 64 ? sha256(key) : key);
  const inner = block.map((x) => x ^ 0x36);
  const outer = block.map((x) => x ^ 0x5c);
  return sha256(concat(outer, sha256(concat(inner, message))));
}

const utf8 = (text) => new TextEncoder().encode(text);
const hex = (bytes) => Array.from(bytes, (x) => x.toString(16).padStart(2, "0")).join("");
const unhex = (text) => new Uint8Array((text.match(/../g) || []).map((x) => parseInt(x, 16)));

// The console's keys: key number, the lamp's flag in the state image, the name a teacher uses.
const studentKey = (n) => 8 * Math.floor((n - 1) / 6) + ((n - 1) % 6) + 1;
// The class and its two groups stand with the seats, as on the console; place: where they stand.
const GROUPS = [
  { key: 15, flag: 14, label: "Whole class", place: "all" }, { key: 7, flag: 6, label: "Group 1", place: "g1" },
  { key: 23, flag: 22, label: "Group 2", place: "g2" }];
const TEACHER = [
  { key: 33, flag: 32, label: "Pair mode" },
  { key: 35, flag: 35, label: "Microphone" }, { key: 36, flag: 34, label: "Listen" },
  { key: 16, flag: 15, label: "Beep" }];
const PLAYERS = [
  { key: 41, flag: 47, label: "Tape 1 player", select: true }, { key: 42, flag: 44, label: "CD player", select: true },
  { key: 43, flag: 41, label: "PC player", select: true }, { key: 44, flag: 46, label: "Tape 2 player", select: true },
  { key: 45, flag: 42, label: "TV/video player", select: true }, { key: 38, flag: 37, label: "Playing" }];
const RECORDERS = [
  { key: 46, flag: 40, label: "Tape 1 recorder", select: true }, { key: 47, flag: 43, label: "PC recorder", select: true },
  { key: 48, flag: 45, label: "Tape 2 recorder", select: true }, { key: 39, flag: 38, label: "Recording" }];

const $ = (id) => document.getElementById(id);
const STORE = "sorvan.device";
const BACKOFF = [500, 1000, 2000, 5000];

let socket = null;
let nonce = null;
let verifier = null;
let counter = 0;
let authenticated = false;
let pendingPair = null;
let attempt = 0;
let reconnectTimer = 0;
let nextWish = 1;
let texts = {}; // the console's language, from the server; English until then
const t = (id, english) => texts[id] || english;
const state = { image: null, seq: 0, down: true, names: null, setups: [], progress: "" };
const buttons = []; // { element, key, flag, select, label }

function credentials() {
  try { return JSON.parse(localStorage.getItem(STORE) || "null"); } catch (e) { return null; }
}

function flags(imageHex) {
  const bits = new Uint8Array(48);
  for (let line = 0; line < 6; line++) {
    const byte = parseInt(imageHex.substr(2 * line, 2), 16);
    for (let bit = 0; bit < 8; bit++) bits[8 * line + bit] = (byte >> bit) & 1;
  }
  return bits;
}

function makeButton(parent, entry) {
  const element = document.createElement("button");
  element.type = "button";
  element.textContent = entry.label;
  element.setAttribute("aria-pressed", "false");
  element.addEventListener("click", () => press(entry, element));
  parent.appendChild(element);
  buttons.push(Object.assign({ element }, entry));
  return element;
}

function build() {
  // In reading order: the class, group 1 and its twelve seats, group 2 and its twelve; on a tablet the
  // style sheet sets them out as the console does (three pairs to a row, each group's key beside it).
  const seats = $("seats");
  const group = (entry) => makeButton(seats, entry).classList.add("group", entry.place);
  group(GROUPS[0]);
  group(GROUPS[1]);
  for (let n = 1; n <= 24; n++) {
    if (n === 13) group(GROUPS[2]);
    const seat = makeButton(seats, { key: studentKey(n), flag: studentKey(n) - 1, label: "Student " + n, student: n });
    seat.dataset.student = String(n);
    seat.classList.add("row" + Math.ceil(n / 6), "col" + (((n - 1) % 6) + 1));
  }
  TEACHER.forEach((entry) => makeButton($("teacher"), entry));
  PLAYERS.forEach((entry) => makeButton($("players"), entry));
  RECORDERS.forEach((entry) => makeButton($("recorders"), entry));
  const tabs = [["tab-seats", "seats"], ["tab-media", "media"]];
  tabs.forEach(([tab, panel]) => $(tab).addEventListener("click", () => {
    tabs.forEach(([t, p]) => {
      $(t).setAttribute("aria-selected", String(t === tab));
      $(p).classList.toggle("shown", p === panel);
      $(p).hidden = p !== panel;
    });
  }));
  $("media").hidden = true;
}

function render() {
  const current = socket && socket.readyState === WebSocket.OPEN && authenticated && !state.down && state.image;
  $("veil").hidden = Boolean(current) || $("console").hidden;
  const bits = state.image ? flags(state.image) : new Uint8Array(48);
  for (const b of buttons) {
    b.element.setAttribute("aria-pressed", String(Boolean(bits[b.flag])));
    let label = b.student ? t("student", "Student %1").replace("%1", b.student) : t("k" + b.key, b.label);
    const name = b.student && state.names && state.names[b.student - 1];
    if (name) label += ", " + name;
    if (b.element.textContent !== label) b.element.textContent = label;
  }
  const setups = $("setups");
  if (setups.dataset.list !== JSON.stringify(state.setups) + t("cancelSetup", "")) {
    setups.dataset.list = JSON.stringify(state.setups) + t("cancelSetup", "");
    setups.replaceChildren();
    for (const name of state.setups) {
      const element = document.createElement("button");
      element.type = "button";
      element.textContent = name;
      element.addEventListener("click", () => sendWish({ setup: name }, element));
      setups.appendChild(element);
    }
    const cancel = document.createElement("button");
    cancel.type = "button";
    cancel.textContent = t("cancelSetup", "Cancel set-up");
    cancel.addEventListener("click", () => sendWish({ cancel: true }, cancel));
    setups.appendChild(cancel);
  }
  $("progress").textContent = state.progress || "";
}

function press(entry, element) {
  const bits = state.image ? flags(state.image) : new Uint8Array(48);
  sendWish(entry.select ? { select: entry.key } : { key: entry.key, on: !bits[entry.flag] }, element);
}

const marks = new Map(); // wish id -> the button marked
function sendWish(wish, element) {
  if (!authenticated || !socket || socket.readyState !== WebSocket.OPEN) return;
  const id = nextWish++;
  const text = JSON.stringify(Object.assign({ id, seq: state.seq }, wish));
  counter += 1;
  const mac = hmac(verifier, utf8("want|" + hex(nonce) + "|" + counter + "|" + text));
  socket.send(JSON.stringify({ t: "want", n: counter, w: text, mac: hex(mac) }));
  element.classList.add("pressing");
  marks.set(id, element);
}

function authenticate(saved) {
  verifier = sha256(unhex(saved.key));
  counter = 0;
  const mac = hmac(verifier, utf8("auth|" + hex(nonce)));
  socket.send(JSON.stringify({ t: "auth", device: saved.device, mac: hex(mac) }));
}

function showPairing(text) {
  $("console").hidden = true;
  $("pairing").hidden = false;
  $("code-label").hidden = Boolean(pendingPair && pendingPair.secret);
  $("pair-code").required = !(pendingPair && pendingPair.secret);
  if (text !== undefined) $("pair-status").textContent = text;
  render();
}

function showConsole() {
  $("pairing").hidden = true;
  $("console").hidden = false;
  render();
}

function applyTexts(received) {
  texts = received || {};
  document.querySelectorAll("[data-t]").forEach((element) => {
    if (element.dataset.english === undefined) element.dataset.english = element.textContent;
    element.textContent = t(element.dataset.t, element.dataset.english);
  });
  render();
}

function onMessage(event) {
  let m;
  try { m = JSON.parse(event.data); } catch (e) { return; }
  switch (m.t) {
  case "hello": {
    nonce = unhex(m.nonce);
    applyTexts(m.texts);
    const saved = credentials();
    if (saved) authenticate(saved);
    else if (pendingPair && pendingPair.ready) socket.send(JSON.stringify(pendingPair.message));
    else showPairing();
    break;
  }
  case "check":
    $("pair-status").textContent = t("check", "Check code %1: the console shows the same code. Waiting for the teacher…")
      .replace("%1", m.code);
    break;
  case "paired":
    localStorage.setItem(STORE, JSON.stringify({ device: m.device, key: m.key }));
    pendingPair = null;
    authenticate({ device: m.device, key: m.key });
    break;
  case "pair-refused":
    showPairing(t("refused", "Not paired. Ask the teacher to open pairing on the console, then try again."));
    break;
  case "auth-refused":
    localStorage.removeItem(STORE);
    showPairing(t("unpaired", "This device is no longer paired with the console."));
    break;
  case "snapshot":
    authenticated = true;
    attempt = 0;
    Object.assign(state, { image: m.image, seq: m.seq, down: m.down, setups: m.setups || [], progress: m.progress || "",
                           names: m.names || null });
    marks.forEach((element) => element.classList.remove("pressing"));
    marks.clear();
    showConsole();
    break;
  case "state":
    if (m.seq <= state.seq) break;
    Object.assign(state, { image: m.image, seq: m.seq, down: m.down });
    render();
    break;
  case "setups":
    Object.assign(state, { setups: m.setups || [], progress: m.progress || "" });
    render();
    break;
  case "texts":
    applyTexts(m.texts);
    break;
  case "names":
    state.names = m.names && m.names.length ? m.names : null;
    render();
    break;
  case "answer": {
    const element = marks.get(m.id);
    if (element) element.classList.remove("pressing");
    marks.delete(m.id);
    break;
  }
  }
}

function connect() {
  clearTimeout(reconnectTimer);
  if (socket && (socket.readyState === WebSocket.OPEN || socket.readyState === WebSocket.CONNECTING)) return;
  authenticated = false;
  // wss beside an https page: the server checks the Origin against its own scheme.
  socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws");
  socket.addEventListener("message", onMessage);
  socket.addEventListener("close", () => {
    authenticated = false;
    render();
    reconnectTimer = setTimeout(connect, BACKOFF[Math.min(attempt, BACKOFF.length - 1)]);
    attempt += 1;
  });
}

function start() {
  build();
  // The pairing secret stands in the address's fragment, never sent to a server; it is dropped at once.
  const match = location.hash.match(/^#p=([0-9a-f]{32})$/);
  if (match) {
    pendingPair = { secret: match[1] };
    history.replaceState(null, "", location.pathname);
  }
  $("pair-name").value = /iPad|Tablet/i.test(navigator.userAgent) ? "Tablet" : "Phone";
  $("pair-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const message = { t: "pair", name: $("pair-name").value };
    if (pendingPair && pendingPair.secret) message.secret = pendingPair.secret;
    else message.code = $("pair-code").value;
    pendingPair = Object.assign(pendingPair || {}, { ready: true, message });
    $("pair-status").textContent = t("asking", "Asking the console…");
    if (socket && socket.readyState === WebSocket.OPEN && nonce) socket.send(JSON.stringify(message));
    else connect();
  });
  document.addEventListener("visibilitychange", () => { if (!document.hidden) connect(); });
  if (!credentials()) showPairing();
  connect();
}

start();
})();
