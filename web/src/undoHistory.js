// Undo and redo over whole states of the table: every edit is one step, a paste
// or an opened file included, so one Ctrl+Z takes it back whole.
export class UndoHistory {
  #undo = [];
  #redo = [];

  // `before` is the state the edit started from.
  record(before) {
    this.#undo.push(before);
    this.#redo = [];
  }

  undo(current) {
    if (this.#undo.length === 0) return null;
    this.#redo.push(current);
    return this.#undo.pop();
  }

  redo(current) {
    if (this.#redo.length === 0) return null;
    this.#undo.push(current);
    return this.#redo.pop();
  }

  get canUndo() { return this.#undo.length > 0; }
  get canRedo() { return this.#redo.length > 0; }
}
