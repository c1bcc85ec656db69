// The site in headless Chromium, by real key and mouse events through the
// DevTools protocol: panels typed and computed, the failure box and its focus,
// the window's keyboard rules and names, the published data set pasted and read
// back, a bad cell, a point clicked out of the fit, a file opened and saved.
// Takes the README's pictures of both pages into docs/.
//   node page.test.mjs <site folder> <docs folder> <web source folder>
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, openPage } from './chromium.mjs';
import { serveSite } from './siteServer.mjs';

const [site, docs, webSource] = process.argv.slice(2);
const reference = JSON.parse(readFileSync(new URL('./x86-reference.json', import.meta.url), 'utf8'));
const dithionateText = reference.dithionate
  .map(([celsius, k]) => `${celsius}\t${k.toExponential().replace('.', ',')}`).join('\n');  // "9,54e-7" 

let server;
let chromium;
const scratch = mkdtempSync(path.join(os.tmpdir(), 'ardelvik-page-'));
before(async () => {
  server = await serveSite(site);
  chromium = await launchChromium(webSource);
});
after(async () => {
  await chromium?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const valueOf = (page, selector) => page.$eval(selector, (element) => element.value);
const textOf = (page, selector) => page.$eval(selector, (element) => element.textContent);

async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });  // a triple click selects what is there
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}

// A phone's 360 px, and a 1280 px window at 200 % zoom (640 CSS pixels at twice the density).
async function assertNoSidewaysScrolling(page) {
  for (const viewport of [{ width: 360, height: 800 }, { width: 640, height: 450, deviceScaleFactor: 2 }]) {
    await page.setViewport(viewport);
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= viewport.width, `${width} px wide at ${JSON.stringify(viewport)}`);
  }
  await page.setViewport({ width: 1280, height: 900 });
}

async function computePanel(page, panel, inputs) {
  const table = await page.evaluate(() => [...document.querySelectorAll('.panel')].map((p) => p.id));
  const fields = await page.$$eval(`#${table[panel - 1]} input:not([readonly])`, (all) => all.map((f) => f.id));
  for (const [i, text] of inputs.entries()) await typeInto(page, `#${fields[i]}`, text);
  await page.click(`#${table[panel - 1]} button.compute`);
}

describe('calculator', () => {
  let page;
  before(async () => { page = await openPage(chromium.browser, server.url); });

  test('a sample of the panel cases gives the core\'s results', async () => {
    const sample = reference.panelCases.filter((row) => row.answer.result && !row.inputs.includes(''));
    for (const row of [sample[0], sample.find((r) => r.panel === 2), sample.find((r) => r.panel === 3), sample[7]]) {
      await computePanel(page, row.panel, row.inputs);
      const result = { 1: '#Edit4', 2: '#Edit9', 3: '#Edit14' }[row.panel];
      assert.equal(await valueOf(page, result), row.answer.result, JSON.stringify(row.inputs));
    }
  });

  test('a failure shows the box with its message, and focus goes back; every field keeps its text', async () => {
    await computePanel(page, 1, ['80', '-50', '25']);
    await computePanel(page, 1, ['abc', 'xyz', '25']);
    assert.equal(await page.$eval('#failure', (d) => d.open), true);
    assert.equal(await textOf(page, '#failure-message'), "'abc' ist kein gültiger Gleitkommawert.");
    assert.equal(await focusedId(page), 'failure-ok');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#failure', (d) => d.open), false);
    assert.equal(await focusedId(page), 'Button2', 'back on Rechnen, which was pressed');
    assert.deepEqual(await page.$$eval('#GroupBox1 input', (all) => all.map((f) => f.value)),
      ['abc', 'xyz', '25', '1,466E-04'], 'the inputs as typed, the earlier result kept');

    await page.focus('#Button2');
    await page.keyboard.press('Space');  // the box by keyboard, closed by Escape
    assert.equal(await page.$eval('#failure', (d) => d.open), true);
    await page.keyboard.press('Escape');
    assert.equal(await focusedId(page), 'Button2');
  });

  test('Tab goes through every field and button in the window\'s order', async () => {
    const windowOrder = ['Edit1', 'Edit2', 'Edit3', 'Button1', 'Button2', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8',
      'Button3', 'Button4', 'Edit9', 'Edit10', 'Edit11', 'Edit12', 'Edit13', 'Edit14', 'Button5', 'Button6'];
    await page.focus('#Edit1');
    const seen = ['Edit1'];
    for (let i = 1; i < windowOrder.length; ++i) {
      await page.keyboard.press('Tab');
      seen.push(await focusedId(page));
    }
    assert.deepEqual(seen, windowOrder);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedId(page), 'Button5', 'Shift+Tab goes back');
  });

  test('on a button the arrow keys stay in its panel, and Enter and Space press it', async () => {
    const cases = [
      // [from, key, to, reason]
      ['Button1', 'ArrowRight', 'Button2', 'the next stop'],
      ['Button2', 'ArrowDown', 'Edit4', 'down is forward too'],
      ['Button1', 'ArrowLeft', 'Edit3', 'left goes back, to a field'],
      ['Button6', 'ArrowRight', 'Edit10', 'wraps round within panel 3'],
      ['Button3', 'ArrowUp', 'Edit8', 'up is backward'],
    ];
    for (const [from, key, to, reason] of cases) {
      await page.focus(`#${from}`);
      await page.keyboard.press(key);
      assert.equal(await focusedId(page), to, reason);
    }
    await page.focus('#Edit2');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedId(page), 'Edit2', 'in a field the arrows move the caret only');

    await computePanel(page, 2, ['1,466E-4', '25', '-50', '35']);
    await page.focus('#Button4');
    await page.keyboard.press('Enter');  // Rücksetzen of panel 2
    assert.deepEqual(await page.$$eval('#GroupBox2 input', (all) => all.map((f) => f.value)), ['', '', '', '', '']);
    await computePanel(page, 3, ['1,466E-4', '25', '80', '35']);
    await page.focus('#Button6');
    await page.keyboard.press('Space');
    assert.equal(await valueOf(page, '#Edit14'), '');
  });

  test('fields and buttons have the window\'s accessible names', async () => {
    const names = ['Akt. Enthalpie, kJ / mol', 'Akt. Entropie, J / mol K', 'T, ° C', 'Ergebnis k, L / mol s',
      'k1, L / mol s', 'T1, ° C', 'T2, ° C', 'Rechnen', 'Rücksetzen', 'k aus Aktivierungsenthalpie und -entropie'];
    for (const name of names) assert.ok(await page.$(`aria/${name}`), name);
  });

  test('the separator follows the browser\'s language and can be switched', async () => {
    assert.equal(await valueOf(page, '#separator'), ',', 'de-DE');
    await page.select('#separator', '.');
    await computePanel(page, 1, ['80', '-50.0', '25']);
    assert.equal(await valueOf(page, '#Edit4'), '1.466E-04');
    await page.select('#separator', ',');

    const english = await openPage(chromium.browser, server.url, { locale: 'en-US' });
    assert.equal(await valueOf(english, '#separator'), ',', 'the choice is kept for the next visit');
    await english.evaluate(() => localStorage.clear());
    await english.reload();
    await english.waitForSelector('html[data-ready="true"]');
    assert.equal(await valueOf(english, '#separator'), '.', 'en-US');
    await english.close();
  });

  test('the page reads at 360 px and at 200 % zoom without scrolling sideways, and its picture goes to docs', async () => {
    await computePanel(page, 1, ['80', '-50', '25']);
    await page.screenshot({ path: path.join(docs, 'web-calculator.png'), fullPage: true });
    await assertNoSidewaysScrolling(page);
  });
});

describe('analysis', () => {
  let page;
  before(async () => {
    page = await openPage(chromium.browser, server.url);
    await page.browserContext().overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.click('#to-analysis');  // one click from the calculator
    await page.waitForSelector('#analyse:not([hidden])');
  });

  // The fit runs after the handler of a change, and the comparison after it: the page
  // is settled when neither is still to come.
  const settled = () => page.waitForSelector('#analyse:not([data-fitting])');
  const summary = async () => {
    await settled();
    return textOf(page, '#summary');
  };

  // Writes `text` into a file named `name` and opens it through the page's file chooser.
  async function openFile(name, text) {
    const file = path.join(scratch, name);
    writeFileSync(file, text);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-file')]);
    await chooser.accept([file]);
  }

  async function pasteIntoFirstCell(text) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.click('#measurements tbody tr[data-row="0"] td input');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyV', { commands: ['paste'] });
    await page.keyboard.up('Control');
  }

  test('the published data set pasted gives the published fit', async () => {
    await pasteIntoFirstCell(dithionateText);
    assert.equal(await summary(), '9 Messpunkte im Fit');
    const result = await textOf(page, '#result');
    assert.match(result, /^Verfahren Relativ – k, Gewichte 1\/k²\nn = 9\n/);
    await page.select('#method', 'eyring');
    await settled();
    assert.match(await textOf(page, '#result'), /\nΔH‡ = 120,27 ± 0,15 kJ\/mol {4}95 %: /);
    assert.match(await textOf(page, '#result'), /\nΔS‡ = 11,33 ± 0,45 J\/\(mol·K\)/);
    assert.match(await textOf(page, '#comparison'), /\nGibbs +120,25 ± 0,16 +11,29 ± 0,46/);
    for (const name of ['Messwerte', 'Ergebnis', 'Alle Verfahren', 'Eyring-Diagramm', 'Residuen'])
      assert.ok(await page.$(`aria/${name}`), name);
  });

  test('a bad cell is marked, says why, stays out of the fit, and undo takes it back', async () => {
    const cell = '#measurements tbody tr[data-row="2"] td:nth-of-type(2) input';
    await typeInto(page, cell, 'abc');
    await settled();
    assert.equal(await page.$eval(cell, (input) => input.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval(cell, (input) => input.title), "'abc' ist kein gültiger Gleitkommawert");
    assert.equal(await textOf(page, '#status'), "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert");
    assert.equal(await summary(), '8 Messpunkte im Fit; 1 ungültige Zeile nicht im Fit: 3');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    await settled();
    assert.equal(await valueOf(page, cell), '3,76e-6');
    assert.equal(await summary(), '9 Messpunkte im Fit');
  });

  async function pointOnPlot(row) {
    return page.evaluate((wanted) => {
      const figure = document.getElementById('eyring-plot');
      figure.scrollIntoView({ block: 'center' });
      const u = figure.uplot;
      const index = u.data[1].findIndex((y, i) => y !== null && Math.abs(u.data[0][i] - 1 / (wanted.celsius + 273.15)) < 1e-12);
      const box = u.over.getBoundingClientRect();
      return { x: box.left + u.valToPos(u.data[0][index], 'x'), y: box.top + u.valToPos(u.data[1][index], 'y') };
    }, { celsius: reference.dithionate[row][0] });
  }

  test('hovering a point tells its T and k, clicking leaves it out and clicking again takes it back', async () => {
    const point = await pointOnPlot(0);
    await page.mouse.move(point.x, point.y);
    assert.equal(await textOf(page, '#point-info'), 'Zeile 1: T = 50 °C, k = 9,54e-7 L/(mol·s) – im Fit (Klick lässt ihn aus)');
    await page.mouse.click(point.x, point.y);
    assert.equal(await textOf(page, '#point-info'), 'Zeile 1: T = 50 °C, k = 9,54e-7 L/(mol·s) – ausgelassen (Klick nimmt ihn auf)',
      'the text says at once what the click did');
    assert.equal(await summary(), '8 Messpunkte im Fit; 1 ausgelassen');
    assert.equal(await page.$eval('#measurements tbody tr[data-row="0"] input[type="checkbox"]', (box) => box.checked), false);
    await page.mouse.click(point.x, point.y);  // the hollow point is where the full one was
    assert.equal(await summary(), '9 Messpunkte im Fit');
  });

  test('the page reads at 360 px and at 200 % zoom, and its picture with the published data goes to docs', async () => {
    await page.screenshot({ path: path.join(docs, 'web-analysis.png'), fullPage: true });
    await assertNoSidewaysScrolling(page);
  });

  test('rows are added and deleted by mouse and by keyboard, each one undo step', async () => {
    const rowCount = () => page.$$eval('#measurements tbody tr[data-row]', (rows) => rows.length);
    const before = await rowCount();
    await page.click('#measurements tbody tr[data-row="1"] td input');
    await page.click('#add-row');
    assert.equal(await rowCount(), before + 1);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Zeile 3, T', 'the new row');
    await page.focus('#delete-row');  // by Tab: the row last focused, the new one
    await page.keyboard.press('Enter');
    assert.equal(await rowCount(), before);
    assert.equal(await summary(), '9 Messpunkte im Fit', 'the empty row went, the points stayed');
    await page.click('#undo');
    assert.equal(await rowCount(), before + 1);
    await page.click('#redo');
    assert.equal(await rowCount(), before);
  });

  test('a file opened through the file chooser fills the table, and saving writes the same format', async () => {
    await openFile('gemessen.csv', 'T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n60;3,76e-6;nein\n70;1,38e-5;ja\n');
    await page.waitForFunction(() => document.getElementById('file-name').value === 'gemessen.csv');
    assert.equal(await summary(), '2 Messpunkte im Fit; 1 ausgelassen');

    const downloads = path.join(scratch, 'downloads');
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await typeInto(page, '#file-name', 'gespeichert.tsv');
    await page.click('#save-file');
    const saved = path.join(downloads, 'gespeichert.tsv');
    for (let i = 0; i < 100 && !readdirSafe(downloads).includes('gespeichert.tsv'); ++i) await new Promise((r) => setTimeout(r, 50));
    assert.equal(readFileSync(saved, 'utf8'), 'T in °C\tk in L/(mol·s)\tIm Fit\n50\t9,54e-7\tja\n60\t3,76e-6\tnein\n70\t1,38e-5\tja\n');
  });

  test('a file in other units sets the table\'s units, and its headers show them', async () => {
    await openFile('kelvin.tsv', 'T/K\tk in 1/min\tu(k) in %\n323,15\t5,724e-5\t5\n333,15\t2,256e-4\t5\n');
    await page.waitForFunction(() => document.getElementById('file-name').value === 'kelvin.tsv');
    assert.deepEqual(await page.evaluate(() => ['temperature-unit', 'rate-unit'].map((id) => document.getElementById(id).value)
      .concat(['header-t', 'header-k', 'header-uk'].map((id) => document.getElementById(id).textContent))),
    ['K', '1/min', 'T in K', 'k in 1/min', 'u(k) in %']);
    assert.equal(await summary(), '2 Messpunkte im Fit');
    await typeInto(page, '#rate-unit', 'kg/s');
    await settled();
    assert.match(await textOf(page, '#status'), /^Einheit von k: 'kg\/s' kennt das Programm nicht; möglich: /);
    await typeInto(page, '#rate-unit', '1/min');
    assert.equal(await summary(), '2 Messpunkte im Fit');
  });

  test('a file that cannot be read says why in the box, and the table stays', async () => {
    const before = await page.$$eval('#measurements tbody input[type="text"]', (all) => all.map((f) => f.value));
    await openFile('kaputt.csv', 'T;k;Im Fit\n50;1;vielleicht\n');
    await page.waitForSelector('#failure[open]');
    assert.equal(await textOf(page, '#failure-message'),
      "„kaputt.csv“ lässt sich nicht lesen: Zeile 2, Spalte 3: 'vielleicht' ist weder 'ja' noch 'nein' (Im Fit)");
    await page.keyboard.press('Enter');
    assert.equal(await focusedId(page), 'open-file');
    assert.deepEqual(await page.$$eval('#measurements tbody input[type="text"]', (all) => all.map((f) => f.value)), before);
  });
});

describe('input from elsewhere: other separators, markup, hostile and large', () => {
  // A fresh page in the browser language given, on the analysis page.
  async function analysisPage(locale) {
    const page = await openPage(chromium.browser, server.url, { locale });
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.browserContext().overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.click('#to-analysis');
    await page.waitForSelector('#analyse:not([hidden])');
    return page;
  }
  const settled = (page) => page.waitForSelector('#analyse:not([data-fitting])', { timeout: 60000 });
  async function paste(page, text) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.click('#measurements tbody tr[data-row="0"] td input');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyV', { commands: ['paste'] });
    await page.keyboard.up('Control');
    await settled(page);
  }
  async function open(page, name, text) {
    const file = path.join(scratch, name);
    writeFileSync(file, text);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-file')]);
    await chooser.accept([file]);
  }
  const pointsText = (separator) => reference.dithionate
    .map(([celsius, k]) => `${celsius + 273.15}\t${k.toExponential()}`.replaceAll('.', separator)).join('\n');

  test('cells and files with the other decimal separator are read, and the status line says what the reading assumed', async () => {
    const cases = [
      // [browser, how, text, separator after, status, reason]
      ['en-US', 'paste', dithionateText, ',', "Die Zahlen verwenden ',' als Dezimaltrennzeichen; so gelesen.", 'German cells'],
      ['de-DE', 'open', `T in K\tk in 1/s\n${pointsText('.')}\n`, '.', "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.", 'a file of points'],
      ['de-DE', 'open', `T in K,k in 1/s\n${pointsText('.').replaceAll('\t', ',')}\n`, '.',
        "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.", 'the window\'s comma-separated save'],
      ['de-DE', 'paste', `T in K\tk in 1/s\n${pointsText(',')}`, ',', '', 'a pasted header: units, no row'],
    ];
    for (const [locale, how, text, separator, status, reason] of cases) {
      const page = await analysisPage(locale);
      if (how === 'paste') await paste(page, text);
      else {
        await open(page, 'messung.tsv', text);
        await page.waitForFunction(() => document.getElementById('file-name').value === 'messung.tsv');
        await settled(page);
      }
      assert.equal(await valueOf(page, '#separator'), separator, reason);
      assert.equal(await textOf(page, '#status'), status, reason);
      assert.equal(await textOf(page, '#summary'), '9 Messpunkte im Fit', reason);
      if (text.startsWith('T in K')) assert.equal(await textOf(page, '#header-t'), 'T in K', reason);
      await page.close();
    }
  });

  test('markup typed or pasted stays text wherever it is shown', async () => {
    const page = await analysisPage('de-DE');
    const markup = '<img src=x onerror="window.hacked=1"><b>fett</b>';
    await paste(page, `${markup}\t1e-3\n60\t2e-3\n70\t4e-3\n80\t8e-3`);
    await page.focus('#measurements tbody tr[data-row="0"] td input');
    assert.equal(await textOf(page, '#status'), `Zeile 1, Spalte 1: '${markup}' ist kein gültiger Gleitkommawert`);
    await paste(page, `${'x'.repeat(1e6)}\t1e-3\n`);  // a megabyte cell: kept whole, its message shortened
    await page.focus('#measurements tbody tr[data-row="0"] td input');
    assert.equal(await page.$eval('#measurements tbody tr[data-row="0"] td input', (input) => input.value.length), 1e6);
    const status = await textOf(page, '#status');
    assert.ok(status.length < 1000 && status.startsWith("Zeile 1, Spalte 1: 'xxx") && status.includes('…'), status.slice(0, 80));
    await typeInto(page, '#rate-unit', markup);
    await settled(page);
    assert.match(await textOf(page, '#status'), /^Einheit von k: '<img src=x onerror="window.hacked=1"><b>fett<\/b>' kennt das Programm nicht/);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');  // the rows with the markup drawn again
    await page.keyboard.up('Control');
    assert.equal(await page.evaluate(() => document.querySelectorAll('main img, main b').length + (window.hacked ?? 0)), 0);
    await page.close();
  });

  test('a unit nested beyond the core\'s stack is said in the box, and the page goes on', async () => {
    const page = await analysisPage('de-DE');
    await paste(page, dithionateText);
    await page.$eval('#rate-unit', (input, text) => {
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }, `${'('.repeat(100000)}1/s${')'.repeat(100000)}`);
    if (await page.$eval('#failure', (d) => d.open)) {
      assert.match(await textOf(page, '#failure-message'), /^Das Rechenwerk ist an dieser Eingabe gescheitert: /);
      await page.keyboard.press('Enter');
    } else {
      assert.match(await textOf(page, '#status'), /./, 'a message of the core instead');
    }
    await typeInto(page, '#rate-unit', '1/min');
    await settled(page);
    assert.equal(await textOf(page, '#summary'), '9 Messpunkte im Fit');
    await page.close();
  });

  test('a large table draws only the rows in view, and a file beyond the limit is refused', async () => {
    const page = await analysisPage('de-DE');
    const rows = Array.from({ length: 5000 }, (_, i) => `${50 + (i % 400) / 10}\t${(1e-6 * (1 + i / 5000)).toExponential(3)}`.replaceAll('.', ','));
    await paste(page, rows.join('\n'));
    assert.equal(await textOf(page, '#summary'), '5000 Messpunkte im Fit');
    const drawn = await page.$$eval('#measurements tbody tr[data-row]', (all) => all.length);
    assert.ok(drawn < 100, `${drawn} rows in the page`);
    await page.$eval('.table-scroll', (scroller) => { scroller.scrollTop = scroller.scrollHeight; });
    await page.waitForSelector('#measurements tbody tr[data-row="4999"]');
    assert.equal(await page.$eval('#measurements tbody tr[data-row="4999"] input', (input) => input.value), rows[4999].split('\t')[0]);
    const printed = (event) => page.evaluate((name) => {
      window.dispatchEvent(new Event(name));
      return document.querySelectorAll('#measurements tbody tr[data-row]').length;
    }, event);
    assert.equal(await printed('beforeprint'), 5000, 'a report prints the table whole');
    assert.ok(await printed('afterprint') < 100, 'and then the rows in view again');

    await open(page, 'riesig.csv', `T;k\n${'50;1e-3\n'.repeat(1.4e6)}`);
    await page.waitForSelector('#failure[open]');
    assert.match(await textOf(page, '#failure-message'), /^„riesig.csv“ ist zu groß: die Seite öffnet Dateien bis 10 MB$/);
    await page.keyboard.press('Enter');
    assert.equal(await textOf(page, '#summary'), '5000 Messpunkte im Fit', 'the table stays');
    await page.close();
  });
});

function readdirSafe(folder) {
  try {
    return readdirSync(folder);
  } catch {
    return [];
  }
}
