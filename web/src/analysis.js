// The analysis page: the table, the choices, the live fit by the core after
// every change, the plot, the results as text, files, copy and print.
import { EyringPlot } from './eyringPlot.js';
import { showFailure } from './failureDialog.js';
import { chooseFile, offerDownload, readFileBytes } from './files.js';
import { MeasurementTable } from './measurementTable.js';

const byId = (id) => document.getElementById(id);

export function buildAnalysis(core, getSeparator) {
  const methodChoice = byId('method');
  for (const method of core.methods()) methodChoice.add(new Option(method.title, method.name));
  methodChoice.value = 'relative';  // errors of measured rate constants grow with k

  let answer = null;
  let pasteMessage = '';
  const status = byId('status');

  const showStatus = () => {
    status.textContent = answer?.unitMessage || answer?.gibbsMessage || pasteMessage || table.focusedCellMessage();
  };

  const units = () => ({
    temperature: byId('temperature-unit').value, rate: byId('rate-unit').value.trim(),
    relative: byId('relative-uncertainty').checked,
  });
  const showUnits = (chosen) => {
    byId('temperature-unit').value = chosen.temperature;
    byId('rate-unit').value = chosen.rate;
    byId('relative-uncertainty').checked = chosen.relative;
  };
  const showHeaders = () => {
    const chosen = units();
    byId('header-t').textContent = `T in ${chosen.temperature}`;
    byId('header-k').textContent = `k in ${chosen.rate}`;
    byId('header-uk').textContent = chosen.relative ? 'u(k) in %' : 'u(k)';
  };

  const fit = () => {
    showHeaders();
    answer = core.analyse({
      rows: table.rows, separator: getSeparator(), units: units(), method: methodChoice.value,
      constants: byId('constants').value, gibbsCelsius: byId('gibbs-celsius').value,
    });
    if (answer.unitMessage) {
      for (const id of ['summary', 'result', 'comparison', 'plot-legend']) byId(id).textContent = '';
      plot.update({ points: [] });
      showStatus();
      return;
    }
    table.showVerdicts(answer.cells);
    byId('summary').textContent = answer.summary;
    byId('result').textContent = answer.resultText;
    byId('comparison').textContent = answer.comparisonText;
    byId('plot-legend').textContent = ['Messpunkte', 'ausgelassen (hohl)', answer.legend, answer.legend && '95-%-Konfidenzband']
      .filter(Boolean).join(' · ');
    byId('gibbs-celsius').placeholder = answer.gibbsMiddle ? `Mitte: ${answer.gibbsMiddle}` : '';
    plot.update(answer);
    showStatus();
  };

  const table = new MeasurementTable(byId('measurements'), {
    onChange: () => { pasteMessage = ''; fit(); },
    onStatus: (message) => { pasteMessage = message; showStatus(); },
    splitCells: (text) => core.splitCells(text, getSeparator()),
  });
  byId('measurements').addEventListener('focusin', () => { pasteMessage = ''; showStatus(); });

  const pointInfo = byId('point-info');
  const plot = new EyringPlot(byId('eyring-plot'), byId('residual-plot'), {
    getSeparator,
    onToggle: (row) => table.setExcluded(row, !table.rows[row].excluded),
    onHover: (point) => {
      pointInfo.textContent = point
        ? `Zeile ${point.row + 1}: T = ${point.t.trim()} °C, k = ${point.kText.trim()} L/(mol·s) – `
          + (point.excluded ? 'ausgelassen (Klick nimmt ihn auf)' : 'im Fit (Klick lässt ihn aus)')
        : '';
    },
  });

  for (const id of ['method', 'constants', 'temperature-unit', 'relative-uncertainty']) byId(id).addEventListener('change', fit);
  byId('rate-unit').addEventListener('input', fit);
  byId('gibbs-celsius').addEventListener('input', fit);

  byId('undo').addEventListener('click', () => table.undo());
  byId('redo').addEventListener('click', () => table.redo());
  byId('add-row').addEventListener('click', () => table.addRow());
  // A click keeps the focus in the row it acts on; reached by Tab, a button acts on the row last focused.
  for (const id of ['delete-row', 'add-row']) byId(id).addEventListener('mousedown', (event) => event.preventDefault());
  byId('delete-row').addEventListener('click', () => table.deleteRow());
  document.addEventListener('keydown', (event) => {
    if (byId('analyse').hidden || !(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === 'z' && !event.shiftKey) table.undo();
    else if (key === 'y' || (key === 'z' && event.shiftKey)) table.redo();
    else if (key === 'c' && event.shiftKey) copyResults();
    else return;
    event.preventDefault();  // the table's undo, not the field's own
  });

  const resultsText = () => `${answer.summary}\n\n${answer.resultText}\n\n${answer.comparisonText}\n`;
  const copyResults = async () => {
    try {
      await navigator.clipboard.writeText(resultsText());
      pasteMessage = 'Ergebnisse kopiert';
    } catch {
      pasteMessage = 'Die Ergebnisse lassen sich nicht kopieren: der Browser erlaubt es nicht';
    }
    showStatus();
  };
  byId('copy-results').addEventListener('click', copyResults);
  byId('print').addEventListener('click', () => window.print());

  byId('open-file').addEventListener('click', async () => {
    const file = await chooseFile(byId('file-input'));
    if (!file) return;
    const read = await readFileBytes(file);
    const opened = read.failure ? read : core.readTableFile(read.bytes, getSeparator());
    if (opened.failure) {
      showFailure(read.failure ?? `„${file.name}“ lässt sich nicht lesen: ${opened.failure}`);
      return;
    }
    showUnits(opened.units);
    table.replaceRows(opened.rows);
    byId('file-name').value = file.name;
    if (opened.temperatureUncertainties)
      pasteMessage = `„${file.name}“: die Spalte u(T) zeigt und speichert diese Seite nicht`;
    showStatus();
  });
  byId('save-file').addEventListener('click', () => {
    const fileName = byId('file-name').value.trim() || 'messwerte.csv';
    const written = core.writeTableFile(table.rows, units(), fileName, getSeparator());
    if (written.failure) showFailure(`„${fileName}“ kann nicht geschrieben werden: ${written.failure}`);
    else offerDownload(written.text, fileName);
  });

  fit();
  return { refit: fit };
}
