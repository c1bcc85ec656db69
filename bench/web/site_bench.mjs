// The site's size and speed: bytes of the built folder (and gzip-compressed, as
// a server would send them), and in headless Chromium from a local server the
// time from navigation to the first panel result and to the first fit, each in
// a fresh browser context (nothing cached); beside each time, how long the
// page's main thread was busy on the way (DevTools' TaskDuration), and the load
// average, since a busy machine stretches both. With the x86 build's ardelvik-cli, the same work by the
// desktop program for comparison. Then a table of 100,000 rows, pasted and
// opened, to the chosen method's results and to the comparison of all, one row
// left out to its refit, and a keystroke's handler, beside ardelvik-cli fit of
// the same file.
//   node site_bench.mjs <site folder> <web source folder> [ardelvik-cli] [runs]
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../tests/web/chromium.mjs';
import { serveSite } from '../../tests/web/siteServer.mjs';

const [site, webSource, cli, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 7);
const dithionate = '50\t9,54e-7\n55\t1,91e-6\n60\t3,76e-6\n65\t7,33e-6\n70\t1,38e-5\n75\t2,56e-5\n80\t4,71e-5\n85\t8,43e-5\n90\t1,47e-4\n';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1024).toFixed(1)} kB`;

function siteSize() {
  let total = 0;
  let gzip = 0;
  const rows = [];
  for (const name of readdirSync(site)) {
    const file = path.join(site, name);
    if (!statSync(file).isFile()) continue;
    const bytes = readFileSync(file);
    const packed = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    gzip += packed;
    rows.push(`  ${name.padEnd(22)} ${kB(bytes.length).padStart(10)} ${kB(packed).padStart(10)}`);
  }
  return { total, gzip, rows };
}

// From the start of navigation (performance.now() counts from it) to the result
// on the page; the inputs are set by the script, so no typing time counts.
async function firstPanelResult(context, url) {
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await page.goto(url);
  return withMainThreadTime(session, await page.evaluate(() => new Promise((resolve) => {
    const run = () => {
      for (const [id, text] of [['Edit1', '80'], ['Edit2', '-50'], ['Edit3', '25']]) document.getElementById(id).value = text;
      document.getElementById('Button2').click();
      resolve({ ms: performance.now(), result: document.getElementById('Edit4').value });
    };
    if (document.documentElement.dataset.ready) run();
    else new MutationObserver((_, observer) => { observer.disconnect(); run(); })
      .observe(document.documentElement, { attributes: true, attributeFilter: ['data-ready'] });
  })));
}

async function withMainThreadTime(session, answer) {
  const { metrics } = await session.send('Performance.getMetrics');
  return { ...answer, cpuMs: 1000 * metrics.find((m) => m.name === 'TaskDuration').value };
}

// In the page: resolves when the fit and the comparison have come, with the
// times from `start` to the results and to the comparison.
const untilSettled = () => {
  window.benchSettled = (start) => new Promise((resolve) => {
    const page = document.getElementById('analyse');
    let results = null;
    const look = () => {
      if (results === null && document.getElementById('comparison').textContent.endsWith('…')) results = performance.now() - start;
      if (page.dataset.fitting) requestAnimationFrame(look);
      else resolve({ results: results ?? performance.now() - start, all: performance.now() - start });
    };
    look();
  });
};

// The published data set pasted into the first cell by a paste event, through
// the page's own paste handling, to the fitted results shown.
async function firstFit(context, url, text) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(untilSettled);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await page.goto(`${url}#analyse`);
  return withMainThreadTime(session, await page.evaluate((data) => new Promise((resolve) => {
    const run = () => {
      const cell = document.querySelector('#measurements tbody input');
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', data);
      cell.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
      window.benchSettled(0).then(({ results }) => resolve({ ms: results, result: document.getElementById('summary').textContent }));
    };
    if (document.documentElement.dataset.ready) run();
    else new MutationObserver((_, observer) => { observer.disconnect(); run(); })
      .observe(document.documentElement, { attributes: true, attributeFilter: ['data-ready'] });
  }), text));
}

// 100,000 rows between 50 and 90 °C, k in L/(mol·s) written with ",".
function largeTable(rows = 100000) {
  const lines = [];
  for (let i = 0; i < rows; ++i) {
    const celsius = 50 + (i % 4000) / 100;
    const k = 9.54e-7 * Math.exp(0.0977 * (celsius - 50)) * (1 + 0.01 * Math.sin(i));
    lines.push(`${celsius.toFixed(2).replace('.', ',')}\t${k.toExponential(4).replace('.', ',')}`);
  }
  return `${lines.join('\n')}\n`;
}

async function largeTableTimes(context, url, text) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(untilSettled);
  await page.goto(`${url}#analyse`);
  await page.waitForSelector('html[data-ready="true"]');
  const pasted = await page.evaluate(async (data) => {
    const cell = document.querySelector('#measurements tbody input');
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', data);
    const start = performance.now();
    cell.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    const handler = performance.now() - start;
    return { handler, ...(await window.benchSettled(start)), summary: document.getElementById('summary').textContent };
  }, text);
  const leftOut = await page.evaluate(async () => {
    const box = document.querySelector('#measurements tbody tr[data-row="0"] input[type="checkbox"]');
    const start = performance.now();
    box.click();
    return { ...(await window.benchSettled(start)), summary: document.getElementById('summary').textContent };
  });
  const keystroke = await page.evaluate(async () => {
    const cell = document.querySelector('#measurements tbody tr[data-row="1"] input');
    const times = [];
    for (const text of ['5', '50', '50,', '50,0']) {
      cell.value = text;
      const start = performance.now();
      cell.dispatchEvent(new InputEvent('input', { bubbles: true }));
      times.push(performance.now() - start);
    }
    await window.benchSettled(performance.now());
    return Math.max(...times);
  });
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'ardelvik-bench-'));
  const file = path.join(scratch, 'gross.tsv');
  writeFileSync(file, text);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-file')]);
  const start = await page.evaluate(() => performance.now());
  await chooser.accept([file]);
  await page.waitForFunction(() => document.getElementById('file-name').value === 'gross.tsv', { timeout: 60000 });
  const opened = await page.evaluate((from) => window.benchSettled(from), start);  // its results phase is past by then
  rmSync(scratch, { recursive: true, force: true });
  await page.close();
  return { pasted, leftOut, keystroke, opened };
}

function desktop(args, input) {
  const times = [];
  let output = '';
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    const run = spawnSync(cli, args, { input, env: { ...process.env, LC_ALL: 'de_DE.UTF-8' } });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    output = (run.stdout.toString() || run.stderr.toString()).split('\n')[0];
  }
  return { ms: median(times), output };
}

const size = siteSize();
console.log(`Site ${site}: ${kB(size.total)}, gzip ${kB(size.gzip)} (goal: at most 1024 kB gzip)`);
console.log(`  ${'file'.padEnd(22)} ${'bytes'.padStart(10)} ${'gzip'.padStart(10)}`);
for (const row of size.rows) console.log(row);

const server = await serveSite(site);
const chromium = await launchChromium(webSource);
const measured = { panel: [], fit: [] };
const mainThread = { panel: [], fit: [] };
let last = {};
for (let i = 0; i < runs; ++i) {
  for (const [key, measure, text] of [['panel', firstPanelResult], ['fit', firstFit, dithionate]]) {
    const context = await chromium.browser.createBrowserContext();
    const answer = await measure(context, server.url, text);
    measured[key].push(answer.ms);
    mainThread[key].push(answer.cpuMs);
    last[key] = answer.result;
    await context.close();
  }
}
await chromium.close();
server.close();
console.log(`\nHeadless Chromium, ${runs} runs each, median (min–max), from navigation:`);
for (const [key, goal, label] of [['panel', 300, 'first panel result'], ['fit', 500, 'first fit']])
  console.log(`  ${label.padEnd(20)} ${median(measured[key]).toFixed(0).padStart(5)} ms `
    + `(${Math.min(...measured[key]).toFixed(0)}–${Math.max(...measured[key]).toFixed(0)}; goal ≤ ${goal} ms), `
    + `main-thread tasks ${median(mainThread[key]).toFixed(0)} ms  → ${last[key]}`);
console.log(`  (load average then: ${os.loadavg().map((l) => l.toFixed(1)).join(', ')} on ${os.cpus().length} processors)`);

const large = largeTable();
const largeRuns = [];
{
  const server = await serveSite(site);
  const chromium = await launchChromium(webSource);
  for (let i = 0; i < Math.min(runs, 3); ++i) {
    const context = await chromium.browser.createBrowserContext();
    largeRuns.push(await largeTableTimes(context, server.url, large));
    await context.close();
  }
  await chromium.close();
  server.close();
}
const med = (pick) => median(largeRuns.map(pick)).toFixed(0).padStart(5);
console.log(`\n100,000 rows (${kB(large.length)}), ${largeRuns.length} runs, median, in ms:`);
console.log(`  pasted: handler ${med((r) => r.pasted.handler)}, results ${med((r) => r.pasted.results)}, all methods ${med((r) => r.pasted.all)}`
  + `  → ${largeRuns[0].pasted.summary}`);
console.log(`  opened (from the file chosen to every method fitted): ${med((r) => r.opened.all)}`);
console.log(`  one row left out: results ${med((r) => r.leftOut.results)}, all methods ${med((r) => r.leftOut.all)}  → ${largeRuns[0].leftOut.summary}`);
console.log(`  a keystroke's handler (the longest of four): ${med((r) => r.keystroke)}`);

if (cli && existsSync(cli)) {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'ardelvik-bench-'));
  const data = path.join(scratch, 'gross.tsv');
  writeFileSync(data, large);
  const all = desktop(['fit', data]);
  const relative = desktop(['fit', data, '--method', 'relative']);
  rmSync(scratch, { recursive: true, force: true });
  console.log(`  ardelvik-cli fit of the same file: ${all.ms.toFixed(0)} ms, --method relative ${relative.ms.toFixed(0)} ms`);
}

if (cli && existsSync(cli)) {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'ardelvik-bench-'));
  const data = path.join(scratch, 'dithionat.tsv');
  writeFileSync(data, dithionate);
  const rate = desktop(['rate', '--dH', '80', '--dS', '-50', '--T', '25']);
  const fit = desktop(['fit', data, '--method', 'relative']);
  rmSync(scratch, { recursive: true, force: true });
  console.log(`\nThe desktop program ${cli}, start to end of the process, median of ${runs}:`);
  console.log(`  rate                 ${rate.ms.toFixed(1).padStart(5)} ms  → ${rate.output}`);
  console.log(`  fit                  ${fit.ms.toFixed(1).padStart(5)} ms  → ${fit.output}`);
}
