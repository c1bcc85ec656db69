// The site's module (ardelvik-core.mjs and .wasm of a built site folder) under node,
// for the tests that call it directly.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function loadSiteCore(site) {
  const { default: createCore } = await import(pathToFileURL(path.resolve(site, 'ardelvik-core.mjs')));
  // The module's loader for node looks for its folder in __dirname, which an ES
  // module lacks; handing it the wasm's bytes spares it the look.
  globalThis.__dirname = path.resolve(site);
  return createCore({ wasmBinary: readFileSync(path.resolve(site, 'ardelvik-core.wasm')) });
}
