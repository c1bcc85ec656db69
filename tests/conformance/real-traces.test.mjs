// The site's runner of the real traces (tests/traces/data/kimetics/): the long
// table handed to the module as the page "Messkurven" hands it, exp1 with the
// global fit under ",", and the report it answers compared with the one
// ardelvik-cli traces writes (the expected values' "report"), to the character,
// so ΔH‡ and ΔS‡ read the same digits; every run's points and fit for the plot.
//   node real-traces.test.mjs <site folder> <tests/traces/data/kimetics folder>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { loadSiteCore } from '../web/siteCore.mjs';

const [site, data] = process.argv.slice(2);
const core = await loadSiteCore(site);
const expected = JSON.parse(readFileSync(path.join(data, 'kimetics-methanol.expected.json'), 'utf8'));
const table = readFileSync(path.join(data, expected.table), 'utf8');

test('the report is the command line\'s, and each run is drawn with its fit', () => {
  const { model, global, decimalSeparator } = expected.request;
  const answer = core.analyseTraces({ text: table, model, separator: decimalSeparator, deadTime: '', global });
  assert.equal(answer.error, undefined);
  assert.equal(answer.text, expected.report);
  assert.deepEqual(answer.traces.map((trace) => trace.name), expected.traces.map((trace) => trace.name));
  for (const trace of answer.traces) {
    assert.equal(trace.fitted.length, trace.t.length, trace.name);
    assert.ok(trace.inFit.every((used) => used), trace.name);
  }
});
