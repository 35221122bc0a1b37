// Builds a map's projection, fitted to its image: the whole globe, or a set of
// places that must all be in view.
const MARGIN = 12;
const OUTSIDE = 10;

export function fittedProjection(map) {
  const frame = map.frame === 'sphere' ? { type: 'Sphere' } : { type: 'MultiPoint', coordinates: map.frame };
  const projection = map.projection().fitExtent([[MARGIN, MARGIN], [map.width - MARGIN, map.height - MARGIN]], frame);
  // A composite projection (the USA's) clips each of its parts to its own box.
  if (!projection.clipExtent) return projection;
  return projection.clipExtent([[-OUTSIDE, -OUTSIDE], [map.width + OUTSIDE, map.height + OUTSIDE]]);
}
