// The rules every bundled map keeps, so that a pupil can type each name and
// click each point.
export const NAME_PATTERN = /^[A-Za-z_-]+$/;
export const EDGE_MARGIN = 3;
export const MIN_DISTANCE = 20;
// The deepest zooms a map may declare; the program's view zooms in up to 8x.
export const ZOOMS = [1, 2, 4, 8];

// The zoom a map declares (1 unless it says otherwise).
export const zoomOf = (map) => map.zoom ?? 1;

// How far apart, in the image's own pixels, two points must be: 20 screen pixels at the map's zoom.
const minDistanceOf = (map) => MIN_DISTANCE / zoomOf(map);

export function ruleViolations(map, points) {
  const problems = [];
  if (!ZOOMS.includes(zoomOf(map))) problems.push(`zoom ${map.zoom} is not one of ${ZOOMS.join(', ')}`);
  const minDistance = minDistanceOf(map);
  const seen = new Set();
  for (const p of points) {
    if (!NAME_PATTERN.test(p.name)) problems.push(`${p.name}: name is not one word of A-Z, a-z, - and _`);
    if (seen.has(p.name)) problems.push(`${p.name}: name used twice`);
    seen.add(p.name);
    const inside = p.x >= EDGE_MARGIN && p.y >= EDGE_MARGIN
      && p.x < map.width - EDGE_MARGIN && p.y < map.height - EDGE_MARGIN;
    if (!inside) problems.push(`${p.name}: (${p.x}, ${p.y}) is too close to the edge`);
  }
  points.forEach((a, i) => points.slice(i + 1).forEach((b) => {
    const distance = Math.hypot(a.x - b.x, a.y - b.y);
    if (distance < minDistance) problems.push(`${a.name} and ${b.name} are ${distance.toFixed(1)} px apart`);
  }));
  return problems;
}
