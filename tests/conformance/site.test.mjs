// The site's runner of the conformance corpus: every case's bytes opened as the
// page opens a file (the site's module, AnalysisTable.open, under the answer's
// usual decimal separator), and what the page then shows compared with the
// answer: the refusal, or the separator, units, notes, rows as typed, the bad
// cells' messages in row order, the points fitted and left out, and the
// relative fit to the bit or its failure; then, under the case's choices
// ("<input>.choices", DocumentAnswer.h), the texts the page shows: the summary,
// the result pane (its first answer and after the comparison alike), "Alle
// Verfahren" and the copied results.
//   node site.test.mjs <site folder> <cases folder>
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { loadSiteCore } from '../web/siteCore.mjs';

const [site, cases] = process.argv.slice(2);
const core = await loadSiteCore(site);
const Cells = ['t', 'k', 'uk', 'ut'];

// "method: gibbs\ngibbs: 25\nmonte-carlo: 1000 7" as the page's choices.
function choicesIn(file) {
  const choices = { method: 'relative', constants: 'ardelvik', gibbsCelsius: '', monteCarlo: { samples: 0, seed: 1 } };
  const lines = existsSync(file) ? readFileSync(file, 'utf8').split('\n').filter(Boolean) : [];
  for (const line of lines) {
    const [key, value] = [line.slice(0, line.indexOf(': ')), line.slice(line.indexOf(': ') + 2)];
    if (key === 'method') choices.method = value;
    else if (key === 'gibbs') choices.gibbsCelsius = value;
    else if (key === 'monte-carlo') {
      const [samples, seed] = value.split(' ').map(Number);
      choices.monteCarlo = { samples, seed };
    } else throw new Error(`no such choice: ${line}`);
  }
  return choices;
}

function texts(table, choices) {
  const first = table.analyse(choices);
  const compared = table.compare();
  assert.equal(first.resultText, compared.resultText, 'the first answer shows the result the comparison keeps');
  return { summary: compared.summary, result: first.resultText, comparison: compared.comparisonText, copied: table.copiedText() };
}

function shown(bytes, usual, choices) {
  const table = new core.AnalysisTable(usual);
  const opened = table.open(bytes);
  if (opened.failure) return { error: opened.failure };
  const rows = [...Array(table.rowCount() - 1).keys()].map((at) => table.row(at));  // the last is the row to type into
  const units = table.units();
  table.analyse({ method: 'relative', constants: 'ardelvik', gibbsCelsius: '' });
  const fitted = table.compare();
  const excluded = [...fitted.points.excluded];
  return {
    decimalSeparator: table.separator(),
    units: { T: units.temperature, k: units.rate, ...(units.relative ? { 'u(k)': '%' } : {}) },
    notes: opened.note,
    rows: rows.map((row) => [row.t, row.k, row.uk, row.ut, !row.excluded]),
    bad: rows.flatMap((row) => Cells.map((key) => row.bad[key]).filter(Boolean)),
    fitted: excluded.filter((out) => !out).length,
    leftOut: excluded.filter(Boolean).length,
    fit: fitted.fitFailure === undefined
      ? { method: 'relative', dH: fitted.parameters[0].value, dS: fitted.parameters[1].value }
      : { method: 'relative', failure: fitted.fitFailure },
    shown: texts(table, choices),
  };
}

for (const name of readdirSync(cases).filter((file) => !/\.(json|choices)$/.test(file)).sort()) {
  test(name, () => {
    const answer = JSON.parse(readFileSync(path.join(cases, `${name}.json`), 'utf8'));
    const expected = answer.error !== undefined ? { error: answer.error } : {
      ...answer,
      notes: answer.notes.join(' '),  // the status line says them one after the other
      bad: answer.bad.map((cell) => cell.message),
    };
    delete expected.usual;
    delete expected.texts;  // the command line's and Python's texts of the fit (test_conformance.py)
    const choices = choicesIn(path.join(cases, `${name}.choices`));
    assert.deepEqual(shown(new Uint8Array(readFileSync(path.join(cases, name))), answer.usual, choices), expected);
  });
}
