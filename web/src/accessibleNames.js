// Screen readers hear each field by its row, as in the window:
//   "Akt. Enthalpie, kJ / mol", and a result as "Ergebnis k, L / mol s".
export const inputName = (field) => `${field.label}, ${field.unit}`;
export const resultName = (field) => `Ergebnis ${inputName(field)}`;
