// The page "Barriere": k from a computed barrier ΔG‡ with the standard state,
// degeneracy, tunnelling and diffusion limit, and ΔG‡ back from a k or a
// half-life, computed by the core as `ardelvik-cli barrier` computes it (the
// one of ΔG‡, k and half-life typed is the given); the core's text shown as it
// is, and κ(T) of the chosen tunnelling model drawn by uPlot with the crossover
// temperature.
import uPlot from 'uplot';

const Choices = {
  dGUnit: ['kJ/mol', 'kcal/mol', 'Hartree'],
  TUnit: [['C', '°C'], ['K', 'K']],
  molecularity: ['1', '2', '3'],
  standardState: [['1M', '1 mol/L'], ['1atm', '1 atm'], ['1bar', '1 bar']],
  tunnel: [['none', 'keine'], ['wigner', 'Wigner'], ['eckart', 'Eckart']],
};

// [key, label, kind]: a text field, or a choice of Choices[key].
const Fields = [
  ['dG', 'ΔG‡', 'text'], ['k', 'oder k in 1/s, L/(mol·s), …', 'text'],
  ['halfLife', 'oder Halbwertszeit, etwa 1h', 'text'], ['concentrationA', '[A]0 in mol/L (zweite Ordnung)', 'text'],
  ['concentrationB', '[B]0 in mol/L (leer: wie [A]0)', 'text'],
  ['dGUnit', 'Einheit von ΔG‡ und der Energien', 'choice'], ['T', 'T', 'text'],
  ['TUnit', 'Einheit von T', 'choice'], ['molecularity', 'Molekularität', 'choice'],
  ['standardState', 'Standardzustand von ΔG‡', 'choice'], ['sigma', 'Entartung σ', 'text'],
  ['tunnel', 'Tunnelkorrektur', 'choice'], ['frequency', 'Imaginäre Frequenz in cm⁻¹', 'text'],
  ['energyR', 'Energie der Edukte', 'text'], ['energyTS', 'Energie des Übergangszustands', 'text'],
  ['energyP', 'Energie der Produkte', 'text'], ['radiusA', 'Radius A in Å', 'text'],
  ['radiusB', 'Radius B in Å', 'text'], ['viscosity', 'Viskosität in mPa·s (oder water)', 'text'],
];
const Initial = { dG: '', T: '25', sigma: '1', molecularity: '1', tunnel: 'none' };
// The field a failure of the core's quantity concerns.
const FieldOfQuantity = { dG: 'dG', k: 'k', time: 'halfLife', concentrations: 'concentrationA', T: 'T',
  sigma: 'sigma', frequency: 'frequency', energies: 'energyR', radii: 'radiusA', viscosity: 'viscosity',
  molecularity: 'molecularity', standard_state: 'standardState' };

const idOf = (key) => `barrier-${key}`;

function field([key, label, kind]) {
  const wrapper = document.createElement('label');
  wrapper.append(`${label} `);
  let control;
  if (kind === 'choice') {
    control = document.createElement('select');
    for (const choice of Choices[key]) {
      const [value, text] = Array.isArray(choice) ? choice : [choice, choice];
      control.append(new Option(text, value));
    }
  } else {
    control = document.createElement('input');
    control.type = 'text';
    control.size = 10;
    control.spellcheck = false;
    control.inputMode = key === 'viscosity' || key === 'halfLife' ? 'text' : 'decimal';
  }
  control.id = idOf(key);
  if (Initial[key] !== undefined) control.value = Initial[key];
  wrapper.append(control);
  return wrapper;
}

function plotOptions(width, getSeparator, crossover) {
  const values = (u, splits) => splits.map((v) => (v == null ? '' : String(Number(v.toPrecision(6))).replace('.', getSeparator())));
  const axis = (label) => ({ label, values, font: '12px sans-serif', labelFont: '13px sans-serif' });
  return {
    width, height: 280,
    legend: { show: false },
    cursor: { drag: { x: false, y: false, setScale: false } },
    scales: { x: { time: false } },
    axes: [axis('T in K'), { ...axis('κ'), size: 64 }],
    series: [{ label: 'T' }, { label: 'κ', stroke: '#b23a1b', width: 2, points: { show: false } }],
    // T_c as a dashed vertical line where it lies on the plot.
    hooks: { draw: [(u) => {
      if (crossover === undefined || crossover < u.scales.x.min || crossover > u.scales.x.max) return;
      const x = u.valToPos(crossover, 'x', true);
      u.ctx.save();
      u.ctx.strokeStyle = '#1f5fa8';
      u.ctx.setLineDash([6, 4]);
      u.ctx.beginPath();
      u.ctx.moveTo(x, u.bbox.top);
      u.ctx.lineTo(x, u.bbox.top + u.bbox.height);
      u.ctx.stroke();
      u.ctx.restore();
    }] },
  };
}

export function buildBarrier(core, getSeparator) {
  const section = document.getElementById('barriere');
  const form = document.createElement('form');
  form.className = 'barrier-form';
  form.noValidate = true;
  for (const entry of Fields) form.append(field(entry));
  const compute = document.createElement('button');
  compute.type = 'submit';
  compute.id = idOf('compute');
  compute.textContent = 'Rechnen';
  form.append(compute);
  const status = document.createElement('p');
  status.id = idOf('status');
  status.setAttribute('role', 'alert');
  const result = document.createElement('pre');
  result.id = idOf('result');
  result.setAttribute('aria-label', 'Ergebnis');
  result.tabIndex = 0;
  const figure = document.createElement('figure');
  figure.id = idOf('plot');
  figure.className = 'plot';
  figure.setAttribute('role', 'img');
  figure.setAttribute('aria-label', 'κ gegen T mit der Übergangstemperatur T_c');
  section.append(form, status, result, figure);

  let plot = null;
  const value = (key) => document.getElementById(idOf(key)).value.trim();
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    for (const control of form.querySelectorAll('[aria-invalid]')) control.removeAttribute('aria-invalid');
    const answer = core.computeBarrier({
      dG: value('dG'), k: value('k'), halfLife: value('halfLife'),
      concentrations: ['concentrationA', 'concentrationB'].map(value), dGUnit: value('dGUnit'), T: value('T'), TUnit: value('TUnit'),
      molecularity: value('molecularity'), standardState: value('standardState'), sigma: value('sigma'),
      tunnel: value('tunnel'), frequency: value('frequency'),
      energies: ['energyR', 'energyTS', 'energyP'].map(value), radii: ['radiusA', 'radiusB'].map(value),
      viscosity: value('viscosity'),
    }, getSeparator());
    if (answer.failure) {
      status.textContent = answer.failure.message;
      const key = FieldOfQuantity[answer.failure.quantity];
      if (key) document.getElementById(idOf(key)).setAttribute('aria-invalid', 'true');
      return;
    }
    status.textContent = '';
    result.textContent = answer.text;
    plot?.destroy();
    plot = null;
    figure.dataset.points = '0';
    if (!answer.curve) return;
    const { T, kappa, crossoverT } = answer.curve;
    plot = new uPlot(plotOptions(Math.min(640, section.clientWidth || 640), getSeparator, crossoverT), [T, kappa], figure);
    figure.dataset.points = String(T.length);
    figure.dataset.crossover = crossoverT === undefined ? '' : String(crossoverT);
  });
  return { form };
}
