// The measurement table: rows of T, k and u(k) kept exactly as typed and a check
// box "Im Fit", with typing, paste from a spreadsheet into any cell, new and
// deleted rows, and undo. Every change calls `onChange` with the rows; `showVerdicts`
// marks the cells the core found bad and says why in their tooltip.
import { UndoHistory } from './undoHistory.js';

const Columns = [
  { key: 't', header: 'T' },
  { key: 'k', header: 'k' },
  { key: 'uk', header: 'u(k)' },
];
const EmptyRow = () => ({ t: '', k: '', uk: '', excluded: false });
const copyRows = (rows) => rows.map((row) => ({ ...row }));

export class MeasurementTable {
  #body;
  #rows = [EmptyRow(), EmptyRow(), EmptyRow()];
  #history = new UndoHistory();
  #editStart = null;  // the rows before the cell being typed in was changed
  #lastRow = null;    // the row last focused: the one a button acts on when reached by Tab
  #verdicts = [];
  #onChange;
  #onStatus;
  #splitCells;

  constructor(table, { onChange, onStatus, splitCells }) {
    this.#body = table.tBodies[0];
    this.#body.addEventListener('focusin', () => { this.#lastRow = this.#focusedCell()?.row ?? this.#lastRow; });
    this.#onChange = onChange;
    this.#onStatus = onStatus;
    this.#splitCells = splitCells;
    this.#render();
  }

  get rows() { return copyRows(this.#rows); }

  // Replaces every row as one undo step (a file opened).
  replaceRows(rows) {
    this.#change(() => { this.#rows = rows.length ? copyRows(rows) : [EmptyRow()]; });
  }

  undo() { this.#restore(this.#history.undo(this.rows)); }
  redo() { this.#restore(this.#history.redo(this.rows)); }

  addRow() {
    const at = this.#focusedRow() ?? this.#rows.length - 1;
    this.#change(() => this.#rows.splice(at + 1, 0, EmptyRow()));
    this.#focusCell(at + 1, 0);
  }

  deleteRow() {
    const at = this.#focusedRow();
    if (at === null) return;  // no row chosen: nothing to delete, no empty undo step
    this.#change(() => {
      this.#rows.splice(at, 1);
      if (this.#rows.length === 0) this.#rows.push(EmptyRow());
    });
    this.#focusCell(Math.min(at, this.#rows.length - 1), 0);
  }

  // verdicts[row] = {t: message or "", k: …, uk: …}
  showVerdicts(verdicts) {
    this.#verdicts = verdicts;
    [...this.#body.rows].forEach((tr, row) => {
      Columns.forEach((column, index) => {
        const input = tr.cells[index + 1].firstElementChild;
        const message = verdicts[row]?.[column.key] ?? '';
        input.classList.toggle('bad', message !== '');
        input.setAttribute('aria-invalid', message !== '' ? 'true' : 'false');
        input.title = message;
      });
    });
  }

  // "Zeile 3, Spalte 1: 'abc' ist kein gültiger Gleitkommawert", or "".
  cellMessage(row, columnIndex) {
    const message = this.#verdicts[row]?.[Columns[columnIndex].key] ?? '';
    return message ? `Zeile ${row + 1}, Spalte ${columnIndex + 1}: ${message}` : '';
  }

  focusedCellMessage() {
    const cell = document.activeElement?.closest?.('td[data-column]');
    if (!cell || !this.#body.contains(cell)) return '';
    return this.cellMessage(Number(cell.parentElement.dataset.row), Number(cell.dataset.column));
  }

  #restore(rows) {
    if (!rows) return;
    const focused = this.#focusedCell();
    this.#rows = rows;
    this.#render();
    if (focused) this.#focusCell(Math.min(focused.row, this.#rows.length - 1), focused.column);
    this.#onChange(this.rows);
  }

  #change(edit) {
    this.#history.record(this.rows);
    edit();
    this.#render();
    this.#onChange(this.rows);
  }

  #focusedCell() {
    const cell = document.activeElement?.closest?.('td');
    if (!cell || !this.#body.contains(cell)) return null;
    return { row: Number(cell.parentElement.dataset.row), column: Number(cell.dataset.column ?? Columns.length) };
  }

  #focusedRow() {
    const row = this.#focusedCell()?.row ?? this.#lastRow;
    return row !== null && row < this.#rows.length ? row : null;
  }

  #focusCell(row, column) {
    this.#body.rows[row]?.cells[column + 1]?.firstElementChild?.focus();
  }

  #paste(event, row, column) {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (!/[\t\n;]/.test(text) && !(text.includes(',') && this.#splitCells(text).some((cells) => cells.length > 1)))
      return;  // one cell: the browser pastes into the field itself
    event.preventDefault();
    const lines = this.#splitCells(text);
    let dropped = 0;
    this.#change(() => {
      lines.forEach((cells, line) => {
        const at = row + line;
        while (this.#rows.length <= at) this.#rows.push(EmptyRow());
        cells.forEach((cell, offset) => {
          const target = column + offset;
          if (target < Columns.length) this.#rows[at][Columns[target].key] = cell;
          else dropped += 1;
        });
      });
    });
    if (dropped > 0)
      this.#onStatus(`${dropped} Zellen rechts der Spalte u(k) nicht eingefügt: die Tabelle hat drei Spalten`);
  }

  #cellInput(row, column) {
    const input = document.createElement('input');
    input.type = 'text';
    input.value = this.#rows[row][Columns[column].key];
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('aria-label', `Zeile ${row + 1}, ${Columns[column].header}`);
    input.addEventListener('focus', () => { this.#editStart = null; this.#onStatus(this.cellMessage(row, column)); });
    input.addEventListener('input', () => {
      // Typing fits live; the whole typing in one cell is one undo step.
      if (this.#editStart === null) {
        this.#editStart = this.rows;
        this.#history.record(this.#editStart);
      }
      this.#rows[row][Columns[column].key] = input.value;
      this.#onChange(this.rows);
    });
    input.addEventListener('change', () => { this.#editStart = null; });
    input.addEventListener('paste', (event) => this.#paste(event, row, column));
    return input;
  }

  #render() {
    this.#body.replaceChildren(...this.#rows.map((rowData, row) => {
      const tr = document.createElement('tr');
      tr.dataset.row = String(row);
      tr.classList.toggle('excluded', rowData.excluded);
      const number = document.createElement('th');
      number.scope = 'row';
      number.textContent = String(row + 1);
      tr.append(number);
      Columns.forEach((_, column) => {
        const td = document.createElement('td');
        td.dataset.column = String(column);
        td.append(this.#cellInput(row, column));
        tr.append(td);
      });
      const fitCell = document.createElement('td');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = !rowData.excluded;
      box.setAttribute('aria-label', `Zeile ${row + 1}, Im Fit`);
      box.addEventListener('change', () => this.setExcluded(row, !box.checked));
      fitCell.append(box);
      tr.append(fitCell);
      return tr;
    }));
    this.showVerdicts(this.#verdicts);
  }

  // Leaves a row out of the fit or takes it back, as one undo step (a click on
  // its point in the plot does the same).
  setExcluded(row, excluded) {
    if (!this.#rows[row] || this.#rows[row].excluded === excluded) return;
    const focused = this.#focusedCell();
    this.#change(() => { this.#rows[row].excluded = excluded; });
    if (focused) this.#body.rows[focused.row]?.cells[focused.column + 1]?.querySelector('input')?.focus();
  }
}
