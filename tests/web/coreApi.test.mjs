// The WebAssembly module's own API under node, against the x86 build's answers
// (x86-reference.json, written by web_x86_reference): every panel case and every
// method's fit of the published data set, equal to the last bit.
//   node coreApi.test.mjs <site folder> <x86-reference.json>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { loadSiteCore } from './siteCore.mjs';

const [site, referenceFile] = process.argv.slice(2);
const core = await loadSiteCore(site);
const reference = JSON.parse(readFileSync(referenceFile, 'utf8'));

// Bits, not values: -0 and 0 differ, and NaN equals NaN.
const bits = (value) => Buffer.from(new Float64Array([value]).buffer).toString('hex');

const rowsOf = (points, separator) => points.map(([celsius, k]) => ({
  t: String(celsius).replace('.', separator), k: String(k).replace('.', separator), uk: '', excluded: false,
}));
const DefaultUnits = { temperature: '°C', rate: 'L/(mol·s)', relative: false };
const row = (t, k, uk = '', excluded = false, ut = '') => ({ t, k, uk, ut, excluded });
const Cells = ['t', 'k', 'uk', 'ut'];

// A table of `rows` in `units`, built as the page builds it: rows inserted, cells typed, rows
// left out by their box. The page draws one row more than the table has: the row to type into.
function tableOf(rows, separator, units = DefaultUnits) {
  const table = new core.AnalysisTable(separator);
  assert.deepEqual(table.setUnits(units, separator), {});
  rows.forEach((cells, at) => {
    table.insertRow(at);
    Cells.forEach((key, cell) => { if (cells[key]) table.typeCell(at, cell, cells[key]); table.endTyping(); });
    if (cells.excluded) table.setExcluded(at, true);
  });
  assert.equal(table.rowCount(), rows.length + 1);
  return table;
}
const fitOf = (table, request) => table.analyse({ constants: 'ardelvik', gibbsCelsius: '', ...request });
const analyse = ({ rows, separator, units, ...request }) => fitOf(tableOf(rows, separator, units), request);
const verdicts = (table) => [...Array(table.rowCount()).keys()].map((at) => table.row(at).bad);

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
      assert.equal(answer.fitFailure, undefined, expected.method);
      answer.parameters.forEach((parameter, i) => {
        assert.equal(bits(parameter.value), bits(expected.parameters[i].value), `${expected.method} value ${i}`);
        assert.equal(bits(parameter.se), bits(expected.parameters[i].se), `${expected.method} se ${i}`);
      });
      assert.equal(bits(answer.r2), bits(expected.r2), `${expected.method} R²`);
    }
  }
});

test('the published fit reads back as the window shows it', () => {
  const table = tableOf(rowsOf(reference.dithionate, ','), ',');
  const answer = fitOf(table, { method: 'eyring' });
  assert.equal(answer.summary, '9 Messpunkte im Fit');
  assert.match(answer.resultText, /^Verfahren Eyring – ln\(k\/T\) gegen 1\/T\nn = 9\nΔH‡ = 120,27 ± 0,15 kJ\/mol/);
  assert.match(answer.resultText, /\nΔS‡ = 11,33 ± 0,45 J\/\(mol·K\)/);
  const { comparisonText } = table.compare();
  assert.match(comparisonText, /^Verfahren +ΔH‡ in kJ\/mol/);
  assert.equal(comparisonText.split('\n').length, 7, 'a header, one line per method and what R² of gibbs is of');
  const copied = table.copiedText().split('\n');
  assert.deepEqual(copied.slice(0, 2), ['Eyring – ln(k/T) gegen 1/T\tWert\tStandardfehler\t95 % von\t95 % bis\tEinheit',
    'ΔH‡\t120,27\t0,15\t119,91\t120,63\tkJ/mol'], 'the copied results, for a spreadsheet');
  assert.equal(copied[7], 'T in °C\tk in L/(mol·s)\tIm Fit\tResiduum ln(k/T)');
  assert.match(copied[8], /^50\t9,54e-07\tja\t-0,000938\d+$/, 'as the CLI prints it, -9,382E-04');
  assert.deepEqual([answer.xTitle, answer.yTitle], ['1/T in 1/K', 'ln(k/T), k in L/(mol·s)']);
  assert.equal(tableOf(rowsOf(reference.dithionate, ','), ',', { ...DefaultUnits, rate: '1/min' }).analyse(
    { method: 'eyring', constants: 'ardelvik', gibbsCelsius: '' }).yTitle, 'ln(k/T), k in 1/s', 'first order: k in 1/s');
});

test('bad cells, left-out rows and blank rows count as the window counts them', () => {
  const rows = rowsOf(reference.dithionate, ',');
  rows[2].k = 'abc';          // a bad cell: named, not fitted
  rows[4].excluded = true;    // left out by the user: plotted hollow, not fitted
  rows[6].t = '-300';         // below absolute zero: the row is bad too
  rows.push(row('  ', ''));   // blank: nothing at all
  const table = tableOf(rows, ',');
  const answer = fitOf(table, { method: 'relative' });
  assert.equal(answer.summary, '6 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7');
  const cells = verdicts(table);
  assert.equal(cells[2].k, "'abc' ist kein gültiger Gleitkommawert");
  assert.equal(cells[2].t, '');
  assert.equal(table.cellMessage(2, 1), "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert");
  assert.equal(answer.points.rows.length, 7);
  assert.equal(answer.points.excluded[[...answer.points.rows].indexOf(4)], 1);
});

test('uncertainties: each cell read on its own, and one row\'s makes every row need one', () => {
  const cases = [
    // [rows, row, cell, verdict, reason]
    [[row('50', '1e-3', '0'), row('60', '2e-3', '1e-4')], 0, 'uk', "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein", 'u(k) above 0'],
    [[row('50', '1e-3', '', false, '-1'), row('60', '2e-3', '', false, '0,1')], 0, 'ut', "'-1' ist keine gültige Unsicherheit: u(T) darf nicht negativ sein", 'u(T) not negative'],
    [[row('50', '1e-3', '1e-4'), row('60', '2e-3')], 1, 'uk', /^u\(k\) fehlt/, 'a row without u(k) where another has one'],
    [[row('50', '1e-3', '', false, '0,1'), row('', '', '', false, '0,1')], 1, 't', /./, 'a row of u(T) alone is a row, without T'],
  ];
  for (const [rows, at, key, expected, reason] of cases) {
    const bad = verdicts(tableOf(rows, ','))[at][key];
    if (expected instanceof RegExp) assert.match(bad, expected, reason);
    else assert.equal(bad, expected, reason);
  }
});

test('the results say what the window\'s say: intervals, every correlation, T₀, the notes, the units', () => {
  const uncertain = rowsOf(reference.dithionate, ',').map((r) => ({ ...r, uk: '3', ut: '0,1' }));
  const cases = [
    // [rows, units, choices, fragments of the chosen method's text after the refit, reason]
    [rowsOf(reference.dithionate, ','), DefaultUnits, { method: 'heat-capacity' },
      [/\nT₀ = 70 °C\n/, /\nKorrelation ΔH‡\(T₀\), ΔS‡\(T₀\) = [^;]+; ΔH‡\(T₀\), ΔCp‡ = [^;]+; ΔS‡\(T₀\), ΔCp‡ = /, /^Verfahren Wärmekapazität/],
      'heat-capacity: T₀, three correlations, the curvature'],
    [rowsOf(reference.dithionate, ','), DefaultUnits, { method: 'gibbs', gibbsCelsius: '25' },
      [/\nR² von Gibbs gilt für/, /außerhalb des Messbereichs/], 'gibbs: R² of what, ΔG‡ extrapolated'],
    [uncertain, { ...DefaultUnits, relative: true }, { method: 'eyring', monteCarlo: { samples: 1000, seed: 1 } },
      [/\nΔH‡ = [^\n]+ {4}95 %: [^\n]+ {4}Monte Carlo 95 %: /, /\nχ² = /], 'weighted: Monte Carlo intervals and χ²'],
    [rowsOf(reference.dithionate, ','), DefaultUnits, { method: 'eyring', monteCarlo: { samples: 1000, seed: 1 } },
      [/\nMonte Carlo braucht Unsicherheiten/], 'Monte Carlo without u(k): said'],
    [rowsOf(reference.dithionate, ','), { ...DefaultUnits, rate: 'L/(mol·min)' }, { method: 'relative' },
      [/^Verfahren Relativ/, /\nEinheiten: T in °C, k in L\/\(mol·min\); gerechnet wird in L\/\(mol·s\)\nStandardzustand: 1 mol\/L/],
      'the units read and those fitted in'],
  ];
  for (const [rows, units, choices, fragments, reason] of cases) {
    const table = tableOf(rows, ',', units);
    fitOf(table, choices);
    const { resultText } = table.compare();
    for (const fragment of fragments) assert.match(resultText, fragment, `${reason}:\n${resultText}`);
  }
});

test('most rows bad: no fit at all, and why', () => {
  const rows = rowsOf(reference.dithionate, '.');  // read under ","
  const answer = analyse({ rows, separator: ',', method: 'eyring' });
  assert.equal(answer.noFit, '9 von 9 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen');
  assert.ok(answer.resultText.startsWith(`Verfahren Eyring – ln(k/T) gegen 1/T\nKeine Anpassung: ${answer.noFit}\n`), answer.resultText);
});

test('a point\'s text names T and k in the table\'s units, and whether it is in the fit now', () => {
  const table = tableOf([row('313', '4,3e-4'), row('323', '1,2e-3')], ',', { ...DefaultUnits, temperature: 'K', rate: '1/s' });
  assert.equal(table.pointText(0), 'Zeile 1: T = 313 K, k = 4,3e-4 1/s – im Fit (Klick lässt ihn aus)');
  table.setExcluded(0, true);
  assert.equal(table.pointText(0), 'Zeile 1: T = 313 K, k = 4,3e-4 1/s – ausgelassen (Klick nimmt ihn auf)');
});

test('an unknown method or constants name is refused by name', () => {
  const table = tableOf(rowsOf(reference.dithionate, ','), ',');
  assert.equal(fitOf(table, { method: 'relativ' }).failure,
    "Verfahren: 'relativ' gibt es nicht; möglich: eyring, gibbs, nonlinear, relative, arrhenius, heat-capacity");
  assert.equal(fitOf(table, { method: 'eyring', constants: 'codata' }).failure, "Konstanten: 'codata' gibt es nicht; möglich: ardelvik, codata2018");
});

test('every edit is one undo step, typing in one cell included', () => {
  const table = tableOf(rowsOf(reference.dithionate.slice(0, 3), ','), ',');
  const texts = () => [...Array(table.rowCount() - 1).keys()].map((at) => table.row(at).k);
  const before = texts();
  for (const text of ['1', '1,', '1,5']) table.typeCell(1, 1, text);  // one typing
  table.endTyping();
  table.insertRow(0);
  table.setExcluded(2, true);
  assert.deepEqual(texts(), ['', before[0], '1,5', before[2]]);
  for (let i = 0; i < 3; ++i) assert.equal(table.undo(), true);
  assert.deepEqual(texts(), before);
  assert.equal(table.undo(), true, 'the rows typed to build the table');
  assert.equal(table.redo(), true);
  table.redo(); table.redo(); table.redo();
  assert.deepEqual(texts(), ['', before[0], '1,5', before[2]]);
  assert.equal(table.row(2).excluded, true);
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
    if (c.failure) assert.match(answer.fitFailure, c.failure);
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
    [{ ...DefaultUnits, rate: 'kg/s' }, [row('50', '1')], /^Einheit von k: 'kg\/s' kennt das Programm nicht; möglich: /, 'not a unit of k'],
  ];
  for (const [units, rows, expected, reason] of cases) {
    if (expected instanceof RegExp) {
      const table = tableOf(rows, ',');
      assert.match(table.setUnits(units, ',').failure, expected, reason);
      assert.deepEqual(table.units(), DefaultUnits, 'the table keeps its units');
    } else {
      assert.equal(analyse({ rows, separator: ',', units, method: 'eyring' }).summary, expected, reason);
    }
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
  const rowsOfTable = (table) => [...Array(table.rowCount() - 1).keys()].map((at) => table.row(at));
  for (const [text, separator, expected, reason] of cases) {
    const table = new core.AnalysisTable(separator);
    const read = table.open(bytes(text));
    if (typeof expected === 'string') assert.equal(read.failure, expected, reason);
    else if (expected instanceof RegExp) assert.match(read.failure, expected, reason);
    else assert.deepEqual(rowsOfTable(table).map((r) => [r.t, r.k, r.excluded]), expected, reason);
    if (read.failure) assert.equal(table.rowCount(), 1, 'a file that cannot be read changes nothing');
  }
  const utf16 = new core.AnalysisTable(',');
  utf16.open(new Uint8Array([0xFF, 0xFE, ...[...'T/K\tk in 1/min\n300\t6\n'].flatMap((c) => [c.charCodeAt(0), 0])]));
  assert.deepEqual([utf16.row(0).t, utf16.row(0).k, utf16.units().temperature, utf16.units().rate], ['300', '6', 'K', '1/min'], 'UTF-16 with units in its header');

  const table = tableOf([row('50', '9,54e-7'), row('', ''), row('55', '1,91e-6', '', true)], ',');
  assert.equal(table.save('a.csv').text, 'T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;nein\n');
  assert.equal(tableOf([row('50', '9,54e-7')], ',').save('a.tsv').text, 'T in °C\tk in L/(mol·s)\n50\t9,54e-7\n');
  assert.equal(tableOf([row('50', '9,54e-7', '', false, '0,1')], ',').save('a.tsv').text, 'T in °C\tk in L/(mol·s)\tu(T)\n50\t9,54e-7\t0,1\n');
  const saved = tableOf([row('50', '1e-3', '5'), row('60', '2e-3', '5')], ',', { ...DefaultUnits, relative: true }).save('a.tsv');
  const reread = new core.AnalysisTable(',');
  reread.open(bytes(saved.text));
  assert.deepEqual(reread.units(), { ...DefaultUnits, relative: true }, 'u(k) in % read back');
  assert.equal(tableOf([row('1;5', '1')], ',').save('a.csv').failure,
    "Zeile 1, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
});

test('a file or paste whose numbers plainly use the other separator switches it, and the reading says what it assumed', () => {
  const bytes = (text) => new TextEncoder().encode(text);
  const cases = [
    // [open or paste, text, table's separator, note, separator after, first row [T, k], units, reason]
    ['open', 'T in K\tk in 1/s\n313\t4.3e-4\n323\t1.2e-3\n', ',', "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.", '.',
      ['313', '4.3e-4'], ['K', '1/s'], 'points in a German browser'],
    ['open', 'T in K,k in 1/s,Im Fit\n313,4.3e-4,ja\n323,1.2e-3,nein\n', ',', "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.", '.',
      ['313', '4.3e-4'], ['K', '1/s'], 'the window\'s comma-separated save'],
    ['open', 'T in K;k in 1/s\n313;4,3e-4\n', '.', "Die Zahlen verwenden ',' als Dezimaltrennzeichen; so gelesen.", ',',
      ['313', '4,3e-4'], ['K', '1/s'], 'the window\'s German save in an English browser'],
    ['open', '50;1e-3\n60;2e-3\n', ',', 'Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)', ',', ['50', '1e-3'], ['°C', 'L/(mol·s)'],
      'nothing says: the table\'s stays, and the units assumed are said'],
    ['paste', '20,5\t1,38E-5\n30,5\t4,1E-5\n', '.', "Die Zahlen verwenden ',' als Dezimaltrennzeichen; so gelesen.", ',',
      ['20,5', '1,38E-5'], ['°C', 'L/(mol·s)'], 'German cells in an English browser'],
    ['paste', 'T in K\tk in 1/s\n313\t4,3e-4\n', ',', '', ',', ['313', '4,3e-4'], ['K', '1/s'], 'a pasted header sets the units'],
  ];
  for (const [how, text, separator, note, after, first, units, reason] of cases) {
    const table = new core.AnalysisTable(separator);
    const read = how === 'open' ? table.open(bytes(text)) : table.paste(0, 0, text);
    assert.deepEqual(read, { note }, reason);
    assert.equal(table.separator(), after, reason);
    assert.deepEqual([table.row(0).t, table.row(0).k], first, reason);
    assert.deepEqual([table.units().temperature, table.units().rate], units, reason);
    assert.equal(verdicts(table).every((bad) => Object.values(bad).every((message) => message === '')), true, reason);
  }
});

test('a row with cells beyond the table is bad, with the core\'s message, and not fitted', () => {
  const table = new core.AnalysisTable(',');
  const read = table.paste(0, 0, '50\t9,54E-07\n60\t3,76E-06\n70\t1,38E-05\t\t\tja\t7\t8\n');
  assert.deepEqual(read, { note: '2 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten; ihre Zeilen sind ungültig' });
  const surplus = "'7' ist eine Spalte zu viel: die Tabelle hat die Spalten T, k, u(k), u(T) und Im Fit";
  assert.equal(table.row(2).bad.ut, surplus);
  assert.equal(table.cellMessage(2, 3), `Zeile 3, Spalte 4: ${surplus}`);
  const answer = table.analyse({ method: 'relative', constants: 'ardelvik', gibbsCelsius: '' });
  assert.equal(answer.summary, '2 Messpunkte im Fit; 1 ungültige Zeile nicht im Fit: 3');
  assert.deepEqual([...answer.points.rows], [0, 1], 'the bad row is neither fitted nor drawn');
  table.typeCell(2, 3, '');
  table.endTyping();
  assert.equal(table.row(2).bad.ut, '', 'u(T) typed anew drops what lay beyond it');
});

test('a failure deep in the core is an answer or a thrown error, and the core goes on', () => {
  const table = new core.AnalysisTable(',');
  const nested = `k in ${'('.repeat(100000)}1/s${')'.repeat(100000)}`;
  for (const attempt of [() => table.paste(0, 0, `T\t${nested}\n50\t1\n`),
    () => table.setUnits({ ...DefaultUnits, rate: nested.slice(5) }, ',')]) {
    const stack = core.stackSave();
    try {
      const answer = attempt();
      assert.equal(typeof answer.failure, 'string');
    } catch (error) {
      core.stackRestore(stack);  // as the page does
      assert.ok(error instanceof RangeError || error instanceof WebAssembly.RuntimeError, String(error));
    }
  }
  assert.equal(tableOf(rowsOf(reference.dithionate, ','), ',').analyse({ method: 'eyring', constants: 'ardelvik', gibbsCelsius: '' }).summary,
    '9 Messpunkte im Fit');
});
