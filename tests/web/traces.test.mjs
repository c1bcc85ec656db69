// The page "Messkurven"'s call into the WebAssembly module under node: the four
// simulated traces of tests/traces give the report ardelvik-cli traces writes
// (the same ΔH‡ and ΔS‡, global and two-step in agreement), every trace's
// points and fit for the plot, and a bad cell its place.
//   node traces.test.mjs <site folder> <tests/traces folder>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const [site, data] = process.argv.slice(2);
const { default: createCore } = await import(pathToFileURL(path.resolve(site, 'ardelvik-core.mjs')));
globalThis.__dirname = path.resolve(site);
const core = await createCore({ wasmBinary: readFileSync(path.resolve(site, 'ardelvik-core.wasm')) });
const table = readFileSync(path.resolve(data, 'simulated-wide.csv'), 'utf8');

test('the report and the plots of four traces', () => {
  const answer = core.analyseTraces({ text: table, model: 'exp1', separator: ',', deadTime: '', global: true });
  assert.equal(answer.error, undefined);
  assert.match(answer.text, /ΔH‡ = 65,20 ± 0,26 kJ\/mol/);
  assert.match(answer.text, /ΔS‡ = -39,32 ± 0,87 J\/\(mol·K\)/);
  assert.match(answer.text, /stimmen in ΔH‡ und ΔS‡ innerhalb ihrer Fehler überein/);
  assert.deepEqual(answer.traces.map((trace) => trace.name), ['15 °C', '25 °C', '35 °C', '45 °C']);
  const first = answer.traces[0];
  assert.equal(first.t.length, 80);
  assert.equal(first.fitted.length, 80);
  assert.ok(first.inFit.every((used) => used));
  assert.ok(Math.abs(first.y[5] - first.fitted[5] - first.residuals[5]) < 1e-15);
});

test('a bad cell is named by its place', () => {
  const answer = core.analyseTraces({ text: 't;A;T\n0;1;25\n1;x;25\n', model: 'exp1', separator: ',', deadTime: '', global: false });
  assert.equal(answer.error, "Zeile 3, Spalte 2: 'x' ist kein gültiger Gleitkommawert.");
});
