// The page: loads the core (the calculator's C++ compiled to WebAssembly), then
// builds the calculator and the analysis, and shows the page the address names
// (#rechner, the default, or #analyse), each one click from the other.
import createCore from './ardelvik-core.mjs';
import { buildAnalysis } from './analysis.js';
import { buildBarrier } from './barrier.js';
import { buildCalculator } from './calculator.js';
import { setUpFailureDialog, showFailure } from './failureDialog.js';
import { CoreFailure } from './guardedCore.js';
import { initialSeparator, keepSeparator } from './separator.js';
import { buildTraces } from './traces.js';

const Pages = { '#rechner': 'rechner', '#analyse': 'analyse', '#messkurven': 'messkurven', '#barriere': 'barriere' };

// The analysis is built when first shown: the calculator comes up without
// waiting for its table and plots.
let analysis = null;
let buildAnalysisOnce = () => {};
let tracesPage = null;
let buildTracesOnce = () => {};
let buildBarrierOnce = () => {};

function showPage() {
  const shown = Pages[location.hash] ?? 'rechner';
  for (const id of Object.values(Pages)) document.getElementById(id).hidden = id !== shown;
  if (shown === 'analyse') buildAnalysisOnce();  // shown first, so the plots take its width
  if (shown === 'messkurven') buildTracesOnce();
  if (shown === 'barriere') buildBarrierOnce();
  for (const link of document.querySelectorAll('nav a'))
    if (link.hash === `#${shown}`) link.setAttribute('aria-current', 'page');
    else link.removeAttribute('aria-current');
}

async function start() {
  const core = await createCore();
  const separatorChoice = document.getElementById('separator');
  separatorChoice.value = initialSeparator();
  const getSeparator = () => separatorChoice.value;

  setUpFailureDialog();
  buildCalculator(core, getSeparator);
  buildAnalysisOnce = () => { analysis ??= buildAnalysis(core, separatorChoice); };
  buildTracesOnce = () => { tracesPage ??= buildTraces(core, getSeparator); };
  let barrier = null;
  buildBarrierOnce = () => { barrier ??= buildBarrier(core, getSeparator); };
  separatorChoice.addEventListener('change', () => {
    keepSeparator(separatorChoice.value);
    tracesPage?.refit();
  });
  // Whatever fails and is not answered where it happened is said, never nothing.
  // (An error event without an error is the browser's notice, such as a resize
  // observer's skipped round, no failure.)
  window.addEventListener('error', (event) => {
    if (event.error && !(event.error instanceof CoreFailure)) showFailure(`Fehler der Seite: ${event.message}`);
  });
  window.addEventListener('unhandledrejection', (event) => {
    if (!(event.reason instanceof CoreFailure)) showFailure(`Fehler der Seite: ${event.reason?.message ?? String(event.reason)}`);
  });

  window.addEventListener('hashchange', showPage);
  document.getElementById('loading').remove();
  showPage();
  document.documentElement.dataset.ready = 'true';
  performance.mark('ardelvik-ready');
}

start().catch((error) => {
  document.getElementById('loading').textContent = `Das Rechenwerk lässt sich nicht laden: ${error.message}`;
});
