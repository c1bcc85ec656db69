// The page "Barriere" in headless Chromium, by real key and mouse events: the
// help's example of `ardelvik-cli barrier` typed and computed to the same k, the
// κ(T) plot drawn, and a negative viscosity refused at its field; ΔG‡ back from
// a half-life and from k as `ardelvik-cli barrier --half-life` and `--k` give
// it, and what these lack or have too much said at the field concerned.
//   node barrierPage.test.mjs <site folder> <web source folder>
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openSitePage } from './chromium.mjs';

const [site, webSource] = process.argv.slice(2);

let shown;
let page;
before(async () => {
  shown = await openSitePage(site, webSource, '#to-barrier');
  page = shown.page;
  await page.waitForSelector('#barrier-compute');
});
after(async () => { await shown?.close(); });

async function typeInto(selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}

// A closed select takes the option whose text is typed, as a keyboard user picks it.
async function choose(selector, optionText) {
  await page.focus(selector);
  await page.keyboard.type(optionText);
}

const Example = [
  ['#barrier-dG', '17,26'], ['#barrier-T', '25'], ['#barrier-sigma', '3'], ['#barrier-frequency', '986,79'],
  ['#barrier-energyR', '0'], ['#barrier-energyTS', '3,3'], ['#barrier-energyP', '-13,1'],
  ['#barrier-radiusA', '2,59'], ['#barrier-radiusB', '2,71'], ['#barrier-viscosity', '0,891'],
];

test('the help\'s example gives the command line\'s k, and κ(T) is drawn', async () => {
  for (const [selector, text] of Example) await typeInto(selector, text);
  await choose('#barrier-dGUnit', 'kcal');
  await choose('#barrier-molecularity', '2');
  await choose('#barrier-standardState', '1 atm');
  await choose('#barrier-tunnel', 'Eckart');
  await page.click('#barrier-compute');
  const result = await page.$eval('#barrier-result', (element) => element.textContent);
  assert.match(result, /^k = 2,535E\+02 L\/\(mol·s\), Standardzustand 1 mol\/L$/m);
  assert.match(result, /^ΔG‡ = 17,26 kcal\/mol, Standardzustand 1 atm, Molekularität 2$/m);
  assert.match(result, /^T_c = 225,96 K$/m);
  assert.equal(await page.$eval('#barrier-plot', (figure) => figure.dataset.points), '100');
  assert.ok(await page.$('#barrier-plot canvas'), 'uPlot drew its canvas');
  assert.equal(await page.$eval('#barrier-status', (element) => element.textContent), '');
});

test('a negative viscosity is refused at its field, the result before it kept', async () => {
  const before = await page.$eval('#barrier-result', (element) => element.textContent);
  await typeInto('#barrier-viscosity', '-0,5');
  await page.keyboard.press('Enter');  // submits the form, as the button does
  assert.equal(await page.$eval('#barrier-status', (element) => element.textContent),
    'Die Viskosität muss über 0 liegen, nicht -0,5 mPa·s.');
  assert.equal(await page.$eval('#barrier-viscosity', (element) => element.getAttribute('aria-invalid')), 'true');
  assert.equal(await page.$eval('#barrier-result', (element) => element.textContent), before);
  assert.equal(await page.$eval('#barrier-viscosity', (element) => element.value), '-0,5', 'the entry as typed');
});

const text = (selector) => page.$eval(selector, (element) => element.textContent);
const invalid = (selector) => page.$eval(selector, (element) => element.getAttribute('aria-invalid'));

async function freshPage() {
  await page.reload();
  await page.click('#to-barrier');
  await page.waitForSelector('#barrier-compute');
}

test('a half-life gives the command line\'s ΔG‡, and k gives it too', async () => {
  await freshPage();
  await typeInto('#barrier-halfLife', '1h');
  await page.keyboard.press('Enter');
  let result = await text('#barrier-result');
  assert.match(result, /^ΔG‡ = 94,2320397 kJ\/mol, Standardzustand 1 mol\/L, Molekularität 1$/m, '--half-life 1h --T 25');
  assert.match(result, /^k = 1,925E-04 1\/s$/m);
  assert.equal(await text('#barrier-status'), '');
  await typeInto('#barrier-halfLife', '');
  await typeInto('#barrier-k', '1,925E-04');
  await page.click('#barrier-compute');
  result = await text('#barrier-result');
  assert.match(result, /^ΔG‡ = 94,23256612 kJ\/mol, Standardzustand 1 mol\/L, Molekularität 1$/m, '--k 1,925E-04 --T 25');
});

test('what a half-life lacks or has too much is said at its field', async () => {
  await freshPage();
  await typeInto('#barrier-halfLife', '10min');
  await choose('#barrier-molecularity', '2');
  await page.click('#barrier-compute');
  assert.equal(await text('#barrier-status'), 'Anfangskonzentrationen in mol/L: 1 oder 2 Zahlen, nicht 0.');
  assert.equal(await invalid('#barrier-concentrationA'), 'true', 'second order needs [A]0');
  await typeInto('#barrier-concentrationA', '0,1');
  await page.click('#barrier-compute');
  assert.match(await text('#barrier-result'), /^ΔG‡ = 83,17376568 kJ\/mol, Standardzustand 1 mol\/L, Molekularität 2$/m);
  assert.equal(await invalid('#barrier-concentrationA'), null, 'the mark goes with the fault');

  await typeInto('#barrier-halfLife', '1e-15s');
  await page.click('#barrier-compute');
  assert.equal(await text('#barrier-status'), 'k = 1e+16 ergäbe ΔG‡ ≤ 0: schneller als kB·T/h mit allen Korrekturen.');
  assert.equal(await invalid('#barrier-halfLife'), 'true', 'the k of a half-life is the half-life\'s');

  await typeInto('#barrier-halfLife', '1h');
  await typeInto('#barrier-dG', '80');
  await page.click('#barrier-compute');
  assert.equal(await text('#barrier-status'), 'Genau eine Angabe von ΔG‡, k, Halbwertszeit oder Zeit bis zum Umsatz.');
  assert.equal(await invalid('#barrier-dG'), 'true');
  assert.equal(await page.$eval('#barrier-halfLife', (element) => element.value), '1h', 'the entries as typed');
});
