// The analysis page: the table (held by the core), the choices, the fit by the
// core after every change, the plot, the results as text, files, copy and print.
// The fit runs after the change's handler has returned, once for a burst of
// changes, and while typing only when the typing pauses: the page stays
// responsive with 100,000 rows.
import { EyringPlot } from './eyringPlot.js';
import { showFailure } from './failureDialog.js';
import { chooseFile, offerDownload, readFileBytes } from './files.js';
import { CoreFailure, guarded } from './guardedCore.js';
import { MeasurementTable } from './measurementTable.js';
import { shownText } from './shownText.js';

const byId = (id) => document.getElementById(id);
const TypingPause = 150;  // ms without a key before typing refits the chosen method
const TypingRest = 800;   // and before every method: a long table's comparison takes a while

export function buildAnalysis(core, separatorChoice) {
  const session = guarded(new core.AnalysisTable(separatorChoice.value), core, showFailure);
  const page = byId('analyse');
  const methodChoice = byId('method');
  for (const method of core.methods()) methodChoice.add(new Option(method.title, method.name));
  methodChoice.value = 'relative';  // errors of measured rate constants grow with k

  let answer = null;
  let said = '';       // what the last reading, paste or unit change said
  let unitMessage = '';
  const status = byId('status');
  const showStatus = () => {
    status.textContent = shownText(unitMessage || answer?.noFit || answer?.gibbsMessage || said || table.focusedCellMessage());
  };

  const units = () => ({
    temperature: byId('temperature-unit').value, rate: byId('rate-unit').value.trim(),
    relative: byId('relative-uncertainty').checked,
  });
  // The table's units and separator as the core holds them, in the choices and headers.
  const showUnits = () => {
    const chosen = session.units();
    byId('temperature-unit').value = chosen.temperature;
    if (!unitMessage) byId('rate-unit').value = chosen.rate;
    byId('relative-uncertainty').checked = chosen.relative;
    byId('header-t').textContent = `T in ${chosen.temperature}`;
    byId('gibbs-unit').textContent = chosen.temperature;
    byId('header-k').textContent = `k in ${chosen.rate}`;
    byId('header-uk').textContent = chosen.relative ? 'u(k) in %' : 'u(k)';
    separatorChoice.value = session.separator();
  };

  // Calls the core for an answer; a failure it could not answer has been shown.
  const asked = (call) => {
    try {
      return call();
    } catch (error) {
      if (!(error instanceof CoreFailure)) throw error;
      return null;
    }
  };
  const show = (shown) => {
    answer = shown;
    if (!answer || answer.failure) {
      for (const id of ['summary', 'result', 'comparison', 'plot-legend']) byId(id).textContent = '';
      byId('result').textContent = answer?.failure ?? '';
      plot.update(null);
      showStatus();
      return false;
    }
    byId('summary').textContent = answer.summary;
    byId('result').textContent = answer.resultText;
    byId('comparison').textContent = answer.comparisonText;
    byId('plot-legend').textContent = answer.legendEntries.join(' · ');
    byId('gibbs-celsius').placeholder = answer.gibbsPlaceholder ?? '';
    plot.update(answer);
    showStatus();
    return true;
  };
  const choices = () => ({
    method: methodChoice.value, constants: byId('constants').value, gibbsCelsius: byId('gibbs-celsius').value,
    monteCarlo: { samples: Number(byId('monte-carlo').value), seed: Math.max(1, Math.trunc(Number(byId('monte-carlo-seed').value) || 1)) },
  });
  // The chosen method first; every method, and the chosen one's Monte Carlo, once it is drawn.
  const fit = (typing) => {
    pending = null;
    delete page.dataset.fitting;
    if (!show(asked(() => session.analyse(choices())))) return;
    page.dataset.fitting = 'true';
    pending = setTimeout(compare, typing ? TypingRest : 0);
  };
  const compare = () => {
    clearTimeout(pending);
    pending = null;
    delete page.dataset.fitting;
    show(asked(() => session.compare()));
  };
  let pending = null;
  // A key typed while the fit waits puts it off again.
  const scheduleFit = ({ typing = false } = {}) => {
    clearTimeout(pending);
    page.dataset.fitting = 'true';
    pending = setTimeout(() => fit(typing), typing ? TypingPause : 0);
  };

  const table = new MeasurementTable(byId('measurements'), session, {
    onChange: ({ typing } = {}) => {
      if (!typing) showUnits();
      said = '';
      scheduleFit({ typing });
    },
    onStatus: (message) => { said = message; showStatus(); },
    onFailure: showFailure,
  });
  byId('measurements').addEventListener('focusin', () => { said = ''; showStatus(); });

  const pointInfo = byId('point-info');
  let hovered = null;
  const showPoint = () => { pointInfo.textContent = hovered === null ? '' : session.pointText(hovered); };
  const plot = new EyringPlot(byId('eyring-plot'), byId('residual-plot'), {
    getSeparator: () => session.separator(),
    onToggle: (row) => {
      table.toggleExcluded(row);
      showPoint();  // the point's text says at once what the click did
    },
    onHover: (row) => {
      hovered = row;
      showPoint();
    },
  });

  // A unit the core does not know is said, and the table keeps its units.
  const chooseUnits = (separator = session.separator()) => {
    const set = session.setUnits(units(), separator);
    unitMessage = set.failure ?? '';
    if (!set.failure) table.changed();
    else showStatus();
  };
  for (const id of ['temperature-unit', 'relative-uncertainty']) byId(id).addEventListener('change', () => chooseUnits());
  byId('rate-unit').addEventListener('input', () => chooseUnits());
  for (const id of ['method', 'constants', 'monte-carlo', 'monte-carlo-seed']) byId(id).addEventListener('change', () => scheduleFit());
  byId('monte-carlo').addEventListener('change', () => { byId('monte-carlo-seed').disabled = byId('monte-carlo').value === '0'; });
  byId('gibbs-celsius').addEventListener('input', () => scheduleFit({ typing: true }));

  byId('undo').addEventListener('click', () => table.undo());
  byId('redo').addEventListener('click', () => table.redo());
  byId('add-row').addEventListener('click', () => table.addRow());
  // A click keeps the focus in the row it acts on; reached by Tab, a button acts on the row last focused.
  for (const id of ['delete-row', 'add-row']) byId(id).addEventListener('mousedown', (event) => event.preventDefault());
  byId('delete-row').addEventListener('click', () => table.deleteRow());
  document.addEventListener('keydown', (event) => {
    if (page.hidden || !(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === 'z' && !event.shiftKey) table.undo();
    else if (key === 'y' || (key === 'z' && event.shiftKey)) table.redo();
    else if (key === 'c' && event.shiftKey) copyResults();
    else return;
    event.preventDefault();  // the table's undo, not the field's own
  });

  const copyResults = async () => {
    if (answer && !answer.failure && page.dataset.fitting) compare();
    if (!answer || answer.failure) return;
    try {
      await navigator.clipboard.writeText(session.copiedText());
      said = 'Ergebnisse kopiert';
    } catch {
      said = 'Die Ergebnisse lassen sich nicht kopieren: der Browser erlaubt es nicht';
    }
    showStatus();
  };
  byId('copy-results').addEventListener('click', copyResults);
  byId('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', () => { byId('print-note').textContent = table.printing(true); });
  window.addEventListener('afterprint', () => { byId('print-note').textContent = table.printing(false); });

  byId('open-file').addEventListener('click', async () => {
    const file = await chooseFile(byId('file-input'));
    if (!file) return;
    const read = await readFileBytes(file, (message) => { said = message; showStatus(); });
    const opened = read.failure ? read : session.open(read.bytes);
    if (opened.failure) {
      said = '';
      showStatus();
      showFailure(read.failure ?? `„${file.name}“ lässt sich nicht lesen: ${opened.failure}`);
      return;
    }
    unitMessage = '';
    byId('file-name').value = file.name;
    table.changed();
    said = opened.note;
    showStatus();
  });
  byId('save-file').addEventListener('click', async () => {
    const fileName = byId('file-name').value.trim() || 'messwerte.csv';
    const written = session.save(fileName);
    if (written.failure) {
      showFailure(`„${fileName}“ kann nicht geschrieben werden: ${written.failure}`);
      return;
    }
    const offered = await offerDownload(written.text, fileName);
    if (offered.failure) showFailure(`„${fileName}“ kann nicht geschrieben werden: ${offered.failure}`);
  });

  separatorChoice.addEventListener('change', () => chooseUnits(separatorChoice.value));
  showUnits();
  fit();
  return { page };
}
