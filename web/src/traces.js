// The page "Messkurven": a table of traces pasted or opened, fitted by the core
// after every change (each trace, per condition, the two-step Eyring fits and,
// when asked, the global fit), its report as ardelvik-cli traces writes it, and
// the chosen trace drawn with its fit and residuals.
import uPlot from 'uplot';
import { chooseFile, readFileBytes } from './files.js';

const byId = (id) => document.getElementById(id);
const Colour = { point: '#1f5fa8', line: '#b23a1b' };

function tracePlot(element, height) {
  const options = {
    width: element.clientWidth || 600, height,
    legend: { show: false },
    scales: { x: { time: false } },
    axes: [{ label: 't in s' }, { size: 64 }],
    series: [{ label: 't' },
      { label: 'Messwerte', stroke: Colour.point, paths: () => null, points: { show: true, size: 4, fill: Colour.point } },
      { label: 'Anpassung', stroke: Colour.line, width: 2, points: { show: false }, spanGaps: true }],
  };
  return new uPlot(options, [[], [], []], element);
}

export function buildTraces(core, getSeparator) {
  const input = byId('traces-text');
  const choice = byId('traces-trace');
  const report = byId('traces-report');
  let answer = null;
  let plot = null;
  let residuals = null;

  // A table refused leaves no trace to draw: the plots empty, not the last table's.
  const draw = () => {
    const trace = answer?.traces?.[Number(choice.value)] ?? { t: [], y: [] };
    plot ??= tracePlot(byId('traces-plot'), 280);
    residuals ??= tracePlot(byId('traces-residuals'), 140);
    const order = trace.t.map((_, i) => i).sort((a, b) => trace.t[a] - trace.t[b]);
    const t = order.map((i) => trace.t[i]);
    plot.setData([t, order.map((i) => trace.y[i]), order.map((i) => trace.fitted?.[i] ?? null)]);
    residuals.setData([t, order.map((i) => (trace.inFit?.[i] ? trace.residuals[i] : null)), t.map(() => 0)]);
    byId('traces-plot').dataset.points = String(t.length);
  };

  const fit = () => {
    answer = core.analyseTraces({
      text: input.value, model: byId('traces-model').value, separator: getSeparator(),
      deadTime: byId('traces-dead-time').value, global: byId('traces-global').checked,
    });
    report.textContent = answer.error ?? answer.text;
    const chosen = choice.value;
    choice.replaceChildren(...(answer.traces ?? []).map((trace, i) => new Option(trace.name, String(i))));
    if (chosen && Number(chosen) < choice.options.length) choice.value = chosen;
    draw();
  };

  for (const id of ['traces-text', 'traces-dead-time']) byId(id).addEventListener('change', fit);
  for (const id of ['traces-model', 'traces-global']) byId(id).addEventListener('change', fit);
  choice.addEventListener('change', draw);
  byId('traces-open').addEventListener('click', async () => {
    const file = await chooseFile(byId('traces-file-input'));
    if (!file) return;
    const read = await readFileBytes(file, (progress) => { report.textContent = progress; });
    if (read.failure) {
      report.textContent = read.failure;
      return;
    }
    const b = read.bytes;  // UTF-16 by its mark, as readFileBytes accepts it
    const encoding = b[0] === 0xFF && b[1] === 0xFE ? 'utf-16le' : b[0] === 0xFE && b[1] === 0xFF ? 'utf-16be' : 'utf-8';
    input.value = new TextDecoder(encoding).decode(b);
    fit();
  });
  return { refit: () => input.value && fit() };
}
