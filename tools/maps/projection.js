// Builds a map's projection, fitted to its image: the whole globe, or a set of
// places that must all be in view.
const MARGIN = 12;
const OUTSIDE = 10;

export function fittedProjection(map) {
  const frame = map.frame === 'sphere' ? { type: 'Sphere' } : { type: 'MultiPoint', coordinates: map.frame };
  return map.projection()
    .fitExtent([[MARGIN, MARGIN], [map.width - MARGIN, map.height - MARGIN]], frame)
    .clipExtent([[-OUTSIDE, -OUTSIDE], [map.width + OUTSIDE, map.height + OUTSIDE]]);
}
