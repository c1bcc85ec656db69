// The site's size and speed: bytes of the built folder (and gzip-compressed, as
// a server would send them), and in headless Chromium from a local server the
// time from navigation to the first panel result and to the first fit, each in
// a fresh browser context (nothing cached); beside each time, how long the
// page's main thread was busy on the way (DevTools' TaskDuration), and the load
// average, since a busy machine stretches both. With the x86 build's ardelvik-cli, the same work by the
// desktop program for comparison.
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

// The published data set pasted into the first cell by a paste event, through
// the page's own paste handling, to the fitted results shown.
async function firstFit(context, url, text) {
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await page.goto(`${url}#analyse`);
  return withMainThreadTime(session, await page.evaluate((data) => new Promise((resolve) => {
    const run = () => {
      const cell = document.querySelector('#measurements tbody input');
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', data);
      cell.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
      resolve({ ms: performance.now(), result: document.getElementById('summary').textContent });
    };
    if (document.documentElement.dataset.ready) run();
    else new MutationObserver((_, observer) => { observer.disconnect(); run(); })
      .observe(document.documentElement, { attributes: true, attributeFilter: ['data-ready'] });
  }), text));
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
