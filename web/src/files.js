// Measurement files through the browser's own dialogs: its file chooser to open,
// its download (which asks where, as the user has set it) to save.
export function chooseFile(input) {
  return new Promise((resolve) => {
    input.value = '';  // the same file chosen again is a new choice
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.click();
  });
}

// The file's text, or a German message why there is none.
export async function readFileText(file) {
  try {
    const bytes = await file.arrayBuffer();
    return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes) };
  } catch (error) {
    if (error instanceof TypeError) return { failure: `„${file.name}“ lässt sich nicht lesen: die Datei ist kein UTF-8-Text` };
    return { failure: `„${file.name}“ lässt sich nicht öffnen: ${error.message}` };
  }
}

export function offerDownload(text, fileName) {
  const type = /\.csv$/i.test(fileName) ? 'text/csv' : 'text/tab-separated-values';
  const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
