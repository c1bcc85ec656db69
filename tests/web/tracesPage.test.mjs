// The page "Messkurven" in headless Chromium, by real mouse and key events: the
// real traces of tests/traces/data/kimetics opened through the file input, a
// model chosen and the global fit ticked give the report ardelvik-cli traces
// writes of them, the chosen run drawn; a run as exported is refused naming its
// place, and nothing of the last table stays drawn.
//   node tracesPage.test.mjs <site folder> <web source folder> <tests/traces/data/kimetics folder>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openSitePage } from './chromium.mjs';

const [site, webSource, data] = process.argv.slice(2);
const expected = JSON.parse(readFileSync(path.join(data, 'kimetics-methanol.expected.json'), 'utf8'));

let shown;
let page;
before(async () => {
  shown = await openSitePage(site, webSource, '#to-traces');
  page = shown.page;
  await page.waitForSelector('#traces-open');
});
after(async () => { await shown?.close(); });

const report = () => page.$eval('#traces-report', (element) => element.textContent);
const pointsDrawn = () => page.$eval('#traces-plot', (figure) => figure.dataset.points);

// The report once it says `text`: the page fits when a change is complete.
async function reportSaying(text) {
  await page.waitForFunction((wanted) => document.getElementById('traces-report').textContent.includes(wanted),
    { timeout: 20000 }, text);
  return report();
}

async function open(file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#traces-open')]);
  await chooser.accept([file]);
}

// A closed select takes the option whose text is typed, as a keyboard user picks it.
async function choose(selector, optionText) {
  await page.focus(selector);
  await page.keyboard.type(optionText);
}

test('the real table opened, exp1 chosen and global ticked: the command line\'s report, the run drawn', async () => {
  await choose('#traces-model', 'second-order');
  await open(path.join(data, expected.table));
  assert.match(await reportSaying('Kurven: 15, Modell second-order'), /^Kurven: 15, Modell second-order, Zeit in s$/m);
  await choose('#traces-model', 'exp1');
  await reportSaying('Kurven: 15, Modell exp1');
  await page.click('#traces-global');
  assert.equal(await reportSaying('Global (alle Kurven zugleich'), expected.report);

  assert.ok(await page.$('#traces-plot canvas'), 'uPlot drew the trace');
  assert.ok(await page.$('#traces-residuals canvas'), 'uPlot drew the residuals');
  assert.equal(await pointsDrawn(), '115', 'the first run, data_10_1, with every point');
  await choose('#traces-trace', 'data_30_2');
  assert.equal(await page.$eval('#traces-trace', (select) => select.selectedOptions[0].textContent), 'data_30_2');
  assert.equal(await pointsDrawn(), '35');
});

test('a run as exported is refused naming its place, and its table is kept to see', async () => {
  const run = path.join(data, 'data_10_1.csv');
  await open(run);
  assert.equal(await reportSaying('Zeile 1'),
    "Zeile 1, Spalte 2: 'Z' ist keine bekannte Spalte; bekannt: t, Signal, T, Kurve, [S], oder je Kurve '25 °C'");
  assert.equal(await pointsDrawn(), '0', 'nothing of the table before stays drawn');
  assert.equal(await page.$eval('#traces-trace', (select) => select.options.length), 0);
  assert.equal(await page.$eval('#traces-text', (area) => area.value), readFileSync(run, 'utf8'));
});
