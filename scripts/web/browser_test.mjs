// The browser tests: the page in headless Chromium (Debian's), driven through Playwright with real touches
// sent by the DevTools protocol, as a phone's touchscreen sends them.
//   node browser_test.mjs PAGE_FOLDER [SHOT_FOLDER]
// NOGGLE_CHROMIUM names the browser when it is not `chromium` on the PATH. Prints what it measured and
// "N passed, N failed" for the level scripts played inside the page; exits non-zero on any failure.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { servePage } from './serve.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const pageFolder = process.argv[2] || 'build-web/page';
const shots = process.argv[3] || join(pageFolder, '..', 'shots');
const scriptsFolder = new URL('../../tests/levels/', import.meta.url).pathname;
mkdirSync(shots, { recursive: true });

function browserPath() {
  if (process.env.NOGGLE_CHROMIUM) return process.env.NOGGLE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  throw new Error('no chromium on the PATH: install Debian\'s chromium or set NOGGLE_CHROMIUM');
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// A phone held upright: 390 x 844 CSS pixels at twice the density.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// A phone's vibrator, as far as the page can tell.
const vibrator = () => { navigator.vibrate = (ms) => { window.noggleVibrated = ms; return true; }; };

class Game {
  static async open(browser, url, context) {
    if (!context) {
      context = await browser.newContext(phone);
      await context.addInitScript(vibrator);
    }
    const page = await context.newPage();
    const game = new Game(page, context, await context.newCDPSession(page));
    page.on('pageerror', (e) => check(false, `no error on the page (${e.message})`));
    await game.cdp.send('Network.enable');
    game.cdp.on('Network.loadingFinished', (e) => { game.transferred += e.encodedDataLength; });
    await page.goto(url);
    await page.waitForFunction(() => window.noggleFirstFrame, null, { timeout: 60000 });
    return game;
  }
  constructor(page, context, cdp) {
    Object.assign(this, { page, context, cdp, transferred: 0, fingers: new Map() });
  }
  call(name, type, args = [], types = args.map((a) => typeof a)) {
    return this.page.evaluate(([n, t, a, ts]) => Module.ccall(n, t, ts, a), [name, type, args, types]);
  }
  level() { return this.call('noggle_level', 'number'); }
  async openLevel(n) {
    await this.call('noggle_open_level', null, [n]);
    await this.until(async () => (await this.level()) === n, `level ${n} open`);
  }
  // Where a game object (or X,Y in design units) is on the page, once it is there.
  async at(target) {
    let where = '';
    await this.until(async () => (where = await this.call('noggle_locate', 'string', [target])) !== '', `${target} shown`);
    const [x, y] = where.split(',').map(Number);
    return { x, y };
  }
  async until(test, what, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await test()) return true;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`timed out waiting for ${what}`);
  }
  // Sends the fingers now on the glass (id -> point): the DevTools protocol wants every one each time.
  touch(type, fingers) {
    const touchPoints = [...fingers].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8, force: 1 }));
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async put(id, p) {
    this.fingers.set(id, p);
    await this.touch('touchStart', this.fingers);
  }
  async lift(id) {
    if (id === undefined) this.fingers.clear();
    else this.fingers.delete(id);
    await this.touch(this.fingers.size ? 'touchMove' : 'touchEnd', this.fingers);
    await this.page.waitForTimeout(80);
  }
  // Moves fingers from where they are by steps, as a hand does; moves(i, n) gives each finger's point at step i.
  async glide(moves, seconds = 0.5) {
    const steps = Math.max(1, Math.round(seconds * 40));
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(25);
      for (const [id, p] of moves(i / steps)) this.fingers.set(id, p);
      await this.touch('touchMove', this.fingers);
    }
  }
  async tap(target) {
    await this.put(1, await this.at(target));
    await this.page.waitForTimeout(80);
    await this.lift(1);
  }
  // The device's motion as a phone's browser reports it: the push against gravity in m/s² (the game's
  // acceleration, in units of g, turned the other way).
  motion(g) {
    return this.page.evaluate(([x, y, z]) => dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: -x * 9.81, y: -y * 9.81, z: -z * 9.81 }, interval: 16 })), g);
  }
  // A level's own test script played as a phone's player would: its finger steps become real touches on the
  // page and its tilts and shakes the device's motion events.
  async playScript(file) {
    const unit = (await this.page.evaluate(() => document.getElementById('canvas').clientWidth)) / 1080;
    for (const line of readFileSync(join(scriptsFolder, file), 'utf8').split('\n')) {
      const w = line.replace(/#.*/, '').trim().split(/\s+/);
      const step = w[0];
      if (step === 'level') {
        if ((await this.level()) !== Number(w[1])) await this.openLevel(Number(w[1]));
      } else if (step === 'tap') {
        await this.tap(w[1]);
      } else if (step === 'press') {
        await this.put(Number(w[2] || 0) + 1, await this.at(w[1]));
      } else if (step === 'release') {
        await this.lift(w[1] === undefined ? undefined : Number(w[1]) + 1);
      } else if (step === 'drag') {
        const a = await this.at(w[1]), b = await this.at(w[3]);
        await this.put(1, a);
        await this.glide((t) => [[1, { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t }]], Number(w[4] || 0.5));
        await this.lift(1);
      } else if (step === 'spread' || step === 'pinch') {
        const c = await this.at(w[1]);
        const [from, to] = step === 'spread' ? [30, 250] : [250, 30];
        const apart = (d) => [[1, { x: c.x - d * unit, y: c.y }], [2, { x: c.x + d * unit, y: c.y }]];
        for (const [id, p] of apart(from)) await this.put(id, p);
        await this.glide((t) => apart(from + (to - from) * t));
        await this.lift();
      } else if (step === 'tilt') {
        this.gravity = w.slice(1, 4).map(Number);
        await this.motion(this.gravity);
      } else if (step === 'shake') {
        const [x, y, z] = this.gravity || [0, -1, 0];
        for (let i = 0; i < 30; ++i) {
          await this.motion([x + (i % 2 ? 2.5 : -2.5), y, z]);
          await this.page.waitForTimeout(16);
        }
        await this.motion([x, y, z]);
      } else if (step === 'wait') {
        await this.page.waitForTimeout(Number(w[1]) * 1000);
      } else if (step === 'expect' && w[1] === 'win') {
        return this.won();
      } else if (step && step !== 'expect') {
        throw new Error(`${file}: the browser test does not play '${step}' with touches`);
      }
    }
    return this.won();
  }
  async won() {
    try {
      await this.at('@WinView');
      return true;
    } catch {
      return false;
    }
  }
  // The colour the page shows at a target, as [r, g, b].
  async colourAt(target) {
    const p = await this.at(target);
    const png = await this.page.screenshot({ clip: { x: p.x - 1, y: p.y - 1, width: 2, height: 2 } });
    return this.page.evaluate(async (data) => {
      const picture = new Image();
      picture.src = 'data:image/png;base64,' + data;
      await picture.decode();
      const canvas = new OffscreenCanvas(1, 1);
      const g = canvas.getContext('2d');
      g.drawImage(picture, 0, 0, 1, 1);
      return [...g.getImageData(0, 0, 1, 1).data.slice(0, 3)];
    }, png.toString('base64'));
  }
  next() { return this.tap('@WinView//Next'); }
  shot(name) { return this.page.screenshot({ path: join(shots, name) }); }
  async saved() {
    await this.until(async () => !(await this.page.evaluate(() => Module.noggleSaving())), 'the saves written');
  }
}

const server = await servePage(pageFolder, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ['--disable-gpu', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
const browser = await chromium.launch({ executablePath: browserPath(), args });
const started = Date.now();
try {
  // A first visit: what travels and how soon the game shows.
  let game = await Game.open(browser, url);
  const firstFrame = await game.page.evaluate(() => window.noggleFirstFrame);
  console.log(`page: ${(game.transferred / 1048576).toFixed(2)} MB transferred, first frame after ${Math.round(firstFrame)} ms`);
  await game.until(async () => (await game.level()) !== 0, 'the game scene');
  check((await game.level()) === 1, 'a fresh page starts on level 1');
  await game.shot('level1.png');

  // A wrong tap vibrates the phone.
  await game.tap('Card99');
  check(await game.until(() => game.page.evaluate(() => window.noggleVibrated > 0), 'a vibration'),
        'a wrong tap on level 1 vibrates the phone');
  await game.page.waitForTimeout(1500);  // the level starts again

  // Real touches, playing the levels' own scripts: a tap, an ordered series, two fingers held together.
  check(await game.playScript('1.win'), 'a tap on the giant 3 wins level 1');
  await game.shot('level1-won.png');
  await game.next();
  await game.until(async () => (await game.level()) === 2, 'level 2');
  check(await game.playScript('2.win'), 'the balloons tapped in order, then the hand, win level 2');
  await game.next();
  await game.until(async () => (await game.level()) === 3, 'level 3');
  const held = game.playScript('3.win');
  await game.page.waitForTimeout(400);
  await game.shot('level3-two-fingers.png');
  check(await held, 'two fingers held on both buttons win level 3');
  check(game.fingers.size === 2, 'both fingers were still down when level 3 was won');
  await game.lift();

  // Progress survives a reload: the game comes back on the first level not yet passed.
  await game.saved();
  await game.page.reload();
  await game.page.waitForFunction(() => window.noggleFirstFrame, null, { timeout: 60000 });
  await game.until(async () => (await game.level()) !== 0, 'the game scene after the reload');
  check((await game.level()) === 4, `after a reload the page goes on at level 4 (it shows ${await game.level()})`);

  // Emoji pictures come from the browser's own emoji font: level 10's price tag is a golden coin.
  await game.openLevel(10);
  await game.page.waitForTimeout(500);
  const [r, g, b] = await game.colourAt('Machine/Price');
  check(r > 180 && g > 120 && b < 120, `level 10's coin is drawn in gold (rgb ${r},${g},${b})`);
  check(await game.playScript('10.win'), 'shaking the phone (device motion events) drops the coin that wins level 10');
  check(await game.playScript('9.win'), 'dragging the cheese out of the maze to the mouse wins level 9');
  check(await game.playScript('21.win'), 'two fingers spreading on the cookie, then a tap on the ant, win level 21');
  await game.context.close();

  // A laptop: the phone-shaped game between side bars, the mouse as one finger, the keyboard for answers.
  game = await Game.open(browser, url, await browser.newContext({ viewport: { width: 1280, height: 800 } }));
  await game.openLevel(11);
  await game.shot('laptop-level11.png');
  const field = await game.at('Answer');
  check(field.x > 500 && field.x < 780, `the game sits in the middle of a wide window (its answer field at x ${Math.round(field.x)})`);
  await game.page.mouse.click(field.x, field.y);
  await game.page.keyboard.type('12');
  await game.page.keyboard.press('Enter');
  const ok = await game.at('@Keypad//OKBtn');
  await game.page.mouse.click(ok.x, ok.y);
  check(await game.won(), 'a mouse click on the field, 12 typed on the keyboard and OK win level 11');
  await game.context.close();

  // A browser that refuses storage: the game still plays, and the page says so.
  const refusing = await browser.newContext(phone);
  await refusing.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  game = await Game.open(browser, url, refusing);
  await game.until(async () => (await game.level()) !== 0, 'the game scene');
  check((await game.level()) === 1 && (await game.page.evaluate(() => window.noggleSavesInMemory === true)) &&
        await game.page.isVisible('#notice'), 'without storage the game starts and the page says saves stay in memory');
  await game.shot('no-storage.png');
  await refusing.close();

  // Every level script, played by the runner built into the page.
  game = await Game.open(browser, url + '?test-scripts');
  const scripts = readdirSync(scriptsFolder).filter((f) => /\.(win|fail)$/.test(f))
    .sort((a, b) => parseInt(a) - parseInt(b) || a.localeCompare(b));
  const results = await game.page.evaluate((list) => {
    FS.mkdirTree('/tests/levels');
    return list.map(([name, text]) => {
      const path = '/tests/levels/' + name;
      FS.writeFile(path, text);
      window.noggleOutput.length = 0;
      const code = Module.ccall('noggle_run_script', 'number', ['string'], [path]);
      return { name, code, output: code === 0 ? [] : window.noggleOutput.filter((l) => !l.startsWith('{')).slice(-5) };
    });
  }, scripts.map((name) => [name, readFileSync(join(scriptsFolder, name), 'utf8')]));
  const failed = results.filter((r) => r.code !== 0);
  for (const r of failed) console.log(`FAIL script ${r.name} (exit ${r.code}): ${r.output.join(' | ')}`);
  console.log(`${results.length - failed.length} passed, ${failed.length} failed (level scripts in the page)`);
  if (failed.length) failures.push(`${failed.length} level scripts`);
} catch (e) {
  failures.push(e.message);
  console.log(`FAIL ${e.message}`);
} finally {
  await browser.close();
  server.close();
}
console.log(`browser tests: ${failures.length ? failures.length + ' failed' : 'all passed'} in ${Math.round((Date.now() - started) / 1000)} s`);
process.exit(failures.length ? 1 : 0);
