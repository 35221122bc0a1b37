// The part of a region its point belongs on: for a country, the land around its capital (so that
// a country's point never lands on an island across an ocean, as the Netherlands' on Bonaire);
// for a division, or a country without a capital, its largest part.
import { geoArea, geoCentroid, geoContains, geoDistance } from 'd3-geo';
import { capitalPlace } from './places/stolice.js';

const EARTH_RADIUS_KM = 6371;
// Islands and exclaves this close to the capital still count as the country's own land.
const NEAR_CAPITAL_KM = 800;

const polygonsOf = (geometry) => (geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates);
const asPolygon = (rings) => ({ type: 'Polygon', coordinates: rings });

function distanceKm(rings, point) {
  if (geoContains(asPolygon(rings), point)) return 0;
  return Math.min(...rings[0].map((vertex) => geoDistance(vertex, point))) * EARTH_RADIUS_KM;
}

function largestPart(polygons) {
  return polygons.reduce((best, rings) => (geoArea(asPolygon(rings)) > geoArea(asPolygon(best)) ? rings : best));
}

export function mainTerritory(feature, isCountry) {
  const polygons = polygonsOf(feature.geometry);
  const capital = isCountry ? capitalPlace(feature.properties.iso_a2) : undefined;
  const near = capital
    ? polygons.filter((rings) => distanceKm(rings, [capital.longitude, capital.latitude]) <= NEAR_CAPITAL_KM)
    : [];
  const parts = near.length ? near : [largestPart(polygons)];
  return { ...feature, geometry: { type: 'MultiPolygon', coordinates: parts } };
}

// The middle of the largest part of a region's main territory, [longitude, latitude]: where the
// point of a region smaller than a pixel goes.
export function territoryCentre(feature, isCountry) {
  return geoCentroid(asPolygon(largestPart(mainTerritory(feature, isCountry).geometry.coordinates)));
}
