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
  t: String(celsius).replace('.', separator), k: String(k).replace('.', separator), uk: '', excluded: false,
}));
const DefaultUnits = { temperature: '°C', rate: 'L/(mol·s)', relative: false };
const analyse = (request) => core.analyse({ units: DefaultUnits, constants: 'ardelvik', gibbsCelsius: '', ...request });
const row = (t, k, uk = '', excluded = false) => ({ t, k, uk, excluded });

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
      const answer = analyse({ rows: rowsOf(reference.dithionate, separator), separator, method: expected.method });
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
  const answer = analyse({ rows: rowsOf(reference.dithionate, ','), separator: ',', method: 'eyring' });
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
  rows[6].uk = '0';           // a bad u(k): the row is bad too
  rows.push(row('  ', ''));   // blank: nothing at all
  const answer = analyse({ rows, separator: ',', method: 'relative' });
  assert.equal(answer.summary, '6 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7');
  assert.equal(answer.cells[2].k, "'abc' ist kein gültiger Gleitkommawert");
  assert.equal(answer.cells[2].t, '');
  assert.equal(answer.cells[6].uk, "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein");
  assert.equal(answer.points.length, 7);
  assert.equal(answer.points.find((p) => p.row === 4).excluded, true);
});

test('a fit that cannot be made says why, and a bad ΔG‡ temperature says where', () => {
  const cases = [
    // reason per row: too few points for any method, then a ΔG‡ temperature below absolute zero
    { rows: [row('50', '1e-3')], gibbs: '', failure: /^Zu wenige Messpunkte: 1/, gibbsMessage: '' },
    { rows: rowsOf(reference.dithionate, ','), gibbs: '-300', failure: undefined,
      gibbsMessage: "ΔG‡ bei der Mitte des Bereichs: '-300' ist keine gültige Temperatur: T muss über -273,15 °C liegen" },
  ];
  for (const c of cases) {
    const answer = analyse({ rows: c.rows, separator: ',', method: 'eyring', gibbsCelsius: c.gibbs });
    if (c.failure) assert.match(answer.failure, c.failure);
    else assert.equal(answer.failure, undefined);
    assert.equal(answer.gibbsMessage, c.gibbsMessage);
  }
});

test('cells are read in the table\'s units, and a unit the core does not know says so', () => {
  const cases = [
    // [units, rows, expected summary or unit message, reason]
    [{ ...DefaultUnits, temperature: 'K' }, [row('323,15', '9,54e-7'), row('333,15', '3,76e-6')], '2 Messpunkte im Fit', 'kelvin'],
    [{ ...DefaultUnits, temperature: 'K' }, [row('0', '1'), row('300', '2')], '1 Messpunkt im Fit; 1 ungültige Zeile nicht im Fit: 1', '0 K is no temperature'],
    [{ ...DefaultUnits, rate: '1/min' }, [row('50', '6'), row('60', '12')], '2 Messpunkte im Fit', 'another unit of k'],
    [{ ...DefaultUnits, relative: true }, [row('50', '1e-3', '5'), row('60', '2e-3', '5 %')], '2 Messpunkte im Fit', 'u(k) in %'],
    [{ ...DefaultUnits, rate: 'kg/s' }, [row('50', '1')], /^'kg\/s' ist keine Einheit von k; bekannt: /, 'not a unit of k'],
  ];
  for (const [units, rows, expected, reason] of cases) {
    const answer = analyse({ rows, separator: ',', units, method: 'eyring' });
    if (expected instanceof RegExp) assert.match(answer.unitMessage, expected, reason);
    else assert.equal(answer.summary, expected, reason);
  }
  const inKelvin = analyse({ rows: [row('323,15', '9,54e-7'), row('333,15', '3,76e-6')], separator: ',',
    units: { ...DefaultUnits, temperature: 'K' }, method: 'eyring' });
  const inCelsius = analyse({ rows: [row('50', '9,54e-7'), row('60', '3,76e-6')], separator: ',', method: 'eyring' });
  assert.equal(inKelvin.resultText.split('\n')[2], inCelsius.resultText.split('\n')[2], 'the same ΔH‡ either way');
});

test('files read and write in the window\'s format', () => {
  const cases = [
    // [text, separator, rows or failure, reason]
    ['T in °C;k in L/(mol·s)\n50;9,54e-7\n\n55;1,91e-6\n', ',', [['50', '9,54e-7', false], ['55', '1,91e-6', false]], 'header and blank line skipped'],
    ['50,9.54e-7\r\n55,1.91e-6', '.', [['50', '9.54e-7', false], ['55', '1.91e-6', false]], '"," separates cells under "."'],
    ['T;k;Im Fit\n50;1;nein\n', ',', [['50', '1', true]], 'a point left out'],
    ['T;k;Im Fit\n50;1;x\n', ',', "Zeile 2, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)", 'a bad Im Fit'],
    ['50;1;ja;4\n', ',', /^Zeile 1, Spalte 4: '4' ist eine Spalte zu viel/, 'too many columns'],
  ];
  const bytes = (text) => new TextEncoder().encode(text);
  for (const [text, separator, expected, reason] of cases) {
    const read = core.readTableFile(bytes(text), separator);
    if (typeof expected === 'string') assert.equal(read.failure, expected, reason);
    else if (expected instanceof RegExp) assert.match(read.failure, expected, reason);
    else assert.deepEqual(read.rows.map((r) => [r.t, r.k, r.excluded]), expected, reason);
  }
  const utf16 = core.readTableFile(new Uint8Array([0xFF, 0xFE, ...[...'T/K\tk in 1/min\n300\t6\n'].flatMap((c) => [c.charCodeAt(0), 0])]), ',');
  assert.deepEqual([utf16.rows[0].t, utf16.rows[0].k, utf16.units.temperature, utf16.units.rate], ['300', '6', 'K', '1/min'], 'UTF-16 with units in its header');

  const rows = [row('50', '9,54e-7'), row('', ''), row('55', '1,91e-6', '', true)];
  assert.equal(core.writeTableFile(rows, DefaultUnits, 'a.csv', ',').text, 'T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;nein\n');
  assert.equal(core.writeTableFile(rows.slice(0, 1), DefaultUnits, 'a.tsv', ',').text, 'T in °C\tk in L/(mol·s)\n50\t9,54e-7\n');
  const saved = core.writeTableFile([row('50', '1e-3', '5'), row('60', '2e-3', '5')], { ...DefaultUnits, relative: true }, 'a.tsv', ',');
  assert.deepEqual(core.readTableFile(bytes(saved.text), ',').units, { ...DefaultUnits, relative: true }, 'u(k) in % read back');
  assert.equal(core.writeTableFile([row('1;5', '1')], DefaultUnits, 'a.csv', ',').failure,
    "Zeile 1, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
});
