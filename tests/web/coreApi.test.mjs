// The WebAssembly module's own API under node, against the x86 build's answers
// (x86-reference.json, written by web_x86_reference): every panel case and every
// method's fit of the published data set, equal to the last bit.
//   node coreApi.test.mjs <site folder> <x86-reference.json>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const [site, referenceFile] = process.argv.slice(2);
const { default: createCore } = await import(pathToFileURL(path.resolve(site, 'ardelvik-core.mjs')));
// The module's loader for node looks for its folder in __dirname, which an ES
// module lacks; handing it the wasm's bytes spares it the look.
globalThis.__dirname = path.resolve(site);
const core = await createCore({ wasmBinary: readFileSync(path.resolve(site, 'ardelvik-core.wasm')) });
const reference = JSON.parse(readFileSync(referenceFile, 'utf8'));

// Bits, not values: -0 and 0 differ, and NaN equals NaN.
const bits = (value) => Buffer.from(new Float64Array([value]).buffer).toString('hex');

const rowsOf = (points, separator) => points.map(([celsius, k]) => ({
  t: String(celsius).replace('.', separator), k: String(k).replace('.', separator), excluded: false,
}));

test('every panel case gives the x86 build\'s result text or failure', () => {
  for (const row of reference.panelCases) {
    assert.deepEqual(core.computePanel(row.panel - 1, row.inputs, ','), row.answer, `panel ${row.panel} ${JSON.stringify(row.inputs)}`);
  }
});

test('the separator reads and writes as the page chose it', () => {
  // reason per row: the point is the decimal separator, nothing else
  const cases = [
    [[ '80', '-50', '25' ], '.', '1.466E-04'],     // results written with "."
    [[ '80', '-50,0', '25' ], '.', null],           // "," is no separator under "."
    [[ '80', '-50.0', '25' ], ',', null],           // nor "." under ","
  ];
  for (const [inputs, separator, expected] of cases) {
    const answer = core.computePanel(0, inputs, separator);
    if (expected) assert.equal(answer.result, expected);
    else assert.equal(answer.failure.kind, 'EConvertError', JSON.stringify(inputs));
  }
});

test('every method fits the published data set to the x86 build\'s bits', () => {
  for (const separator of [',', '.']) {
    for (const expected of reference.fits) {
      const answer = core.analyse({
        rows: rowsOf(reference.dithionate, separator), separator, method: expected.method,
        constants: 'ardelvik', gibbsCelsius: '',
      });
      assert.equal(answer.failure, undefined, expected.method);
      answer.parameters.forEach((parameter, i) => {
        assert.equal(bits(parameter.value), bits(expected.parameters[i].value), `${expected.method} value ${i}`);
        assert.equal(bits(parameter.se), bits(expected.parameters[i].se), `${expected.method} se ${i}`);
      });
      assert.equal(bits(answer.r2), bits(expected.r2), `${expected.method} R²`);
    }
  }
});

test('the published fit reads back as the window shows it', () => {
  const answer = core.analyse({
    rows: rowsOf(reference.dithionate, ','), separator: ',', method: 'eyring', constants: 'ardelvik', gibbsCelsius: '',
  });
  assert.equal(answer.summary, '9 Messpunkte im Fit');
  assert.match(answer.resultText, /^Verfahren eyring – ln\(k\/T\) gegen 1\/T\nn = 9\nΔH‡ = 120,27 ± 0,15 kJ\/mol/);
  assert.match(answer.resultText, /\nΔS‡ = 11,33 ± 0,45 J\/\(mol·K\)/);
  assert.match(answer.comparisonText, /^Verfahren +ΔH‡ in kJ\/mol/);
  assert.equal(answer.comparisonText.split('\n').length, 6, 'a header and one line per method');
});

test('bad cells, left-out rows and blank rows count as the window counts them', () => {
  const rows = rowsOf(reference.dithionate, ',');
  rows[2].k = 'abc';          // a bad cell: named, not fitted
  rows[4].excluded = true;    // left out by the user: plotted hollow, not fitted
  rows.push({ t: '  ', k: '', excluded: false });  // blank: nothing at all
  const answer = core.analyse({ rows, separator: ',', method: 'relative', constants: 'ardelvik', gibbsCelsius: '' });
  assert.equal(answer.summary, '7 Messpunkte im Fit; 1 ausgelassen; 1 ungültige Zeile nicht im Fit: 3');
  assert.equal(answer.cells[2].k, "'abc' ist kein gültiger Gleitkommawert");
  assert.equal(answer.cells[2].t, '');
  assert.equal(answer.points.length, 8);
  assert.equal(answer.points.find((p) => p.row === 4).excluded, true);
});

test('a fit that cannot be made says why, and a bad ΔG‡ temperature says where', () => {
  const cases = [
    // reason per row: too few points for any method, then a ΔG‡ temperature below absolute zero
    { rows: [{ t: '50', k: '1e-3', excluded: false }], gibbs: '', failure: /^Zu wenige Messpunkte: 1/, gibbsMessage: '' },
    { rows: rowsOf(reference.dithionate, ','), gibbs: '-300', failure: undefined,
      gibbsMessage: "ΔG‡ bei der Mitte des Bereichs: '-300' ist keine gültige Temperatur: T muss über -273,15 °C liegen" },
  ];
  for (const c of cases) {
    const answer = core.analyse({ rows: c.rows, separator: ',', method: 'eyring', constants: 'ardelvik', gibbsCelsius: c.gibbs });
    if (c.failure) assert.match(answer.failure, c.failure);
    else assert.equal(answer.failure, undefined);
    assert.equal(answer.gibbsMessage, c.gibbsMessage);
  }
});

test('files read and write in the window\'s format', () => {
  const cases = [
    // [text, separator, rows or failure, reason]
    ['T in °C;k in L/(mol·s)\n50;9,54e-7\n\n55;1,91e-6\n', ',', [['50', '9,54e-7', false], ['55', '1,91e-6', false]], 'header and blank line skipped'],
    ['50,9.54e-7\r\n55,1.91e-6', '.', [['50', '9.54e-7', false], ['55', '1.91e-6', false]], '"," separates cells under "."'],
    ['T;k;Im Fit\n50;1;nein\n', ',', [['50', '1', true]], 'a point left out'],
    ['50;1;x\n', ',', "Zeile 1, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)", 'a bad Im Fit'],
    ['50;1;ja;4\n', ',', 'Zeile 1 hat 4 Spalten; erwartet werden T in °C, k und, wenn nötig, Im Fit', 'too many columns'],
  ];
  for (const [text, separator, expected, reason] of cases) {
    const read = core.readTableText(text, separator);
    if (typeof expected === 'string') assert.equal(read.failure, expected, reason);
    else assert.deepEqual(read.rows.map((r) => [r.t, r.k, r.excluded]), expected, reason);
  }
  const rows = [{ t: '50', k: '9,54e-7', excluded: false }, { t: '', k: '', excluded: false }, { t: '55', k: '1,91e-6', excluded: true }];
  assert.equal(core.writeTableText(rows, 'a.csv', ',').text, 'T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;nein\n');
  assert.equal(core.writeTableText(rows.slice(0, 1), 'a.tsv', ',').text, 'T in °C\tk in L/(mol·s)\n50\t9,54e-7\n');
  assert.equal(core.writeTableText([{ t: '1;5', k: '1', excluded: false }], 'a.csv', ',').failure,
    "Zeile 1, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
});
