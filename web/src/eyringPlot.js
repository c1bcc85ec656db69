// The Eyring plot, ln(k/T) against 1/T, with the measured points (those left out
// hollow), the fitted curve and its 95 % confidence band, and below it the
// residuals. Drawn by uPlot: small (about 50 kB) and fast on canvas, with axes,
// ticks and bands of its own, so the page draws no axis itself. Hovering a
// point tells its T and k; clicking it leaves it out of the fit or takes it back.
import uPlot from 'uplot';

const Colour = { point: '#1f5fa8', line: '#b23a1b', band: 'rgba(178, 58, 27, 0.16)' };
const HitRadius = 10;  // px: a point this near the pointer is the one meant

const pointSeries = (label, hollow) => ({
  label,
  stroke: Colour.point,
  paths: () => null,
  points: { show: true, size: 9, width: 2, stroke: Colour.point, fill: hollow ? '#ffffff' : Colour.point },
});
const curveSeries = (label, width) => ({ label, stroke: width ? Colour.line : 'transparent', width, spanGaps: true, points: { show: false } });

function axisValues(getSeparator) {
  return (u, splits) => splits.map((v) => (v == null ? '' : String(Number(v.toPrecision(6))).replace('.', getSeparator())));
}

// A margin round the points, so that none sits half outside on the edge; with no
// points yet, 1/T of 0 to 100 °C.
function xRange(u, min, max) {
  if (min == null || max == null) return [0.00265, 0.00368];
  if (min === max) return [min - 1e-5, max + 1e-5];
  const margin = (max - min) * 0.05;
  return [min - margin, max + margin];
}

function options(size, yLabel, series, getSeparator, bands) {
  const axis = (label) => ({ label, values: axisValues(getSeparator), font: '12px sans-serif', labelFont: '13px sans-serif' });
  return {
    ...size,
    legend: { show: false },
    cursor: { x: false, y: false, points: { show: false }, drag: { x: false, y: false, setScale: false } },
    scales: { x: { time: false, range: xRange } },
    axes: [axis('1/T in 1/K'), { ...axis(yLabel), size: 64 }],
    series: [{ label: '1/T' }, ...series],
    bands,
  };
}

// The plot's rows: every point and every curve sample at its own 1/T, in
// increasing 1/T, each series empty where it has no value.
function eyringData(points, curve) {
  const rows = [
    ...points.map((p) => ({ x: p.x, fit: p.excluded ? null : p.y, out: p.excluded ? p.y : null })),
    ...(curve ? curve.x.map((x, i) => ({ x, line: curve.fitted[i], upper: curve.upper[i], lower: curve.lower[i] })) : []),
  ].sort((a, b) => a.x - b.x);
  const column = (key) => rows.map((row) => row[key] ?? null);
  return [column('x'), column('fit'), column('out'), column('line'), column('upper'), column('lower')];
}

function residualData(points) {
  const sorted = [...points].filter((p) => p.residual !== null).sort((a, b) => a.x - b.x);
  return [sorted.map((p) => p.x), sorted.map((p) => (p.excluded ? null : p.residual)),
    sorted.map((p) => (p.excluded ? p.residual : null))];
}

export class EyringPlot {
  #plot;
  #residuals;
  #points = [];
  #onToggle;
  #onHover;
  #getSeparator;

  constructor(plotElement, residualElement, { onToggle, onHover, getSeparator }) {
    this.#onToggle = onToggle;
    this.#onHover = onHover;
    this.#getSeparator = getSeparator;
    const size = this.#sizes(plotElement);
    this.#plot = new uPlot(options(size.plot, 'ln(k/T), k in L/(mol·s)', [
      pointSeries('Messpunkte', false), pointSeries('ausgelassen', true),
      curveSeries('Anpassung', 2), curveSeries('95-%-Konfidenzband', 0), curveSeries('95-%-Konfidenzband', 0),
    ], getSeparator, [{ series: [4, 5], fill: Colour.band }]), eyringData([], null), plotElement);
    this.#residuals = new uPlot(options(size.residuals, 'Residuum', [
      pointSeries('Messpunkte', false), pointSeries('ausgelassen', true),
    ], getSeparator), residualData([]), residualElement);
    plotElement.uplot = this.#plot;
    residualElement.uplot = this.#residuals;
    for (const [chart, yOf] of [[this.#plot, (p) => p.y], [this.#residuals, (p) => p.residual]]) {
      chart.over.addEventListener('mousemove', (event) => this.#hover(chart, yOf, event));
      chart.over.addEventListener('mouseleave', () => this.#onHover(null));
      chart.over.addEventListener('click', (event) => {
        const point = this.#pointAt(chart, yOf, event);
        if (point) this.#onToggle(point.row);
      });
    }
    new ResizeObserver(() => this.#resize(plotElement)).observe(plotElement.parentElement);
  }

  // answer.points: [{row, x, y, residual, excluded, t, kText}], answer.curve: samples or absent.
  update(answer) {
    this.#points = answer.points;
    this.#plot.setData(eyringData(answer.points, answer.curve ?? null));
    this.#residuals.setData(residualData(answer.points));
  }

  #sizes(element) {
    const width = Math.max(260, element.parentElement.clientWidth);
    return {
      plot: { width, height: Math.round(Math.min(420, Math.max(220, width * 0.62))) },
      residuals: { width, height: Math.round(Math.min(200, Math.max(130, width * 0.3))) },
    };
  }

  #resize(element) {
    const size = this.#sizes(element);
    this.#plot.setSize(size.plot);
    this.#residuals.setSize(size.residuals);
  }

  #pointAt(chart, yOf, event) {
    let nearest = null;
    let distance = HitRadius;
    for (const point of this.#points) {
      const y = yOf(point);
      if (y === null) continue;
      const d = Math.hypot(chart.valToPos(point.x, 'x') - event.offsetX, chart.valToPos(y, 'y') - event.offsetY);
      if (d <= distance) {
        nearest = point;
        distance = d;
      }
    }
    return nearest;
  }

  #hover(chart, yOf, event) {
    const point = this.#pointAt(chart, yOf, event);
    chart.over.style.cursor = point ? 'pointer' : '';
    this.#onHover(point);
  }
}
