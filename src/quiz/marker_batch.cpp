#include "quiz/marker_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>

namespace {

sf::Vector2f unitNormal(sf::Vector2f from, sf::Vector2f to)
{
    sf::Vector2f normal(from.y - to.y, to.x - from.x);
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    if (length != 0.f)
        normal /= length;
    return normal;
}

float dot(sf::Vector2f a, sf::Vector2f b)
{
    return a.x * b.x + a.y * b.y;
}

// The shape's points in its local coordinates, and the centre of their bounds, as sf::Shape finds them.
struct Outline {
    std::vector<sf::Vector2f> inner;
    std::vector<sf::Vector2f> outer;
    sf::Vector2f centre;
};

Outline outlineOf(const sf::RectangleShape& shape)
{
    Outline outline;
    const std::size_t count = shape.getPointCount();
    for (std::size_t i = 0; i < count; ++i)
        outline.inner.push_back(shape.getPoint(i));
    sf::Vector2f low = outline.inner.front();
    sf::Vector2f high = low;
    for (const sf::Vector2f& point : outline.inner) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    outline.centre = {low.x + (high.x - low.x) / 2, low.y + (high.y - low.y) / 2};
    const float thickness = shape.getOutlineThickness();
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f p0 = outline.inner[(i + count - 1) % count];
        const sf::Vector2f p1 = outline.inner[i];
        const sf::Vector2f p2 = outline.inner[(i + 1) % count];
        sf::Vector2f n1 = unitNormal(p0, p1);
        sf::Vector2f n2 = unitNormal(p1, p2);
        if (dot(n1, outline.centre - p1) > 0)
            n1 = -n1;
        if (dot(n2, outline.centre - p1) > 0)
            n2 = -n2;
        const float factor = 1.f + dot(n1, n2);
        outline.outer.push_back(p1 + (n1 + n2) / factor * thickness);
    }
    return outline;
}

void appendTriangle(sf::VertexArray& vertices, const sf::Transform& transform, sf::Color colour,
                    sf::Vector2f a, sf::Vector2f b, sf::Vector2f c)
{
    vertices.append(sf::Vertex(transform.transformPoint(a), colour));
    vertices.append(sf::Vertex(transform.transformPoint(b), colour));
    vertices.append(sf::Vertex(transform.transformPoint(c), colour));
}

}  // namespace

MarkerBatch::MarkerBatch(const std::vector<sf::RectangleShape>& markers) : m_vertices(sf::Triangles)
{
    for (const sf::RectangleShape& marker : markers)
        append(marker);
}

void MarkerBatch::append(const sf::RectangleShape& marker)
{
    const Outline outline = outlineOf(marker);
    const sf::Transform& transform = marker.getTransform();
    const std::size_t count = outline.inner.size();

    m_fillStart.push_back(m_vertices.getVertexCount());
    for (std::size_t i = 0; i < count; ++i)
        appendTriangle(m_vertices, transform, marker.getFillColor(), outline.centre, outline.inner[i],
                       outline.inner[(i + 1) % count]);
    m_fillCount.push_back(m_vertices.getVertexCount() - m_fillStart.back());

    // The strip inner0, outer0, inner1, outer1, ..., inner0, outer0 split into its triangles.
    std::vector<sf::Vector2f> strip;
    for (std::size_t i = 0; i <= count; ++i) {
        strip.push_back(outline.inner[i % count]);
        strip.push_back(outline.outer[i % count]);
    }
    for (std::size_t j = 0; j + 2 < strip.size(); ++j)
        appendTriangle(m_vertices, transform, marker.getOutlineColor(), strip[j], strip[j + 1], strip[j + 2]);
}

sf::Color MarkerBatch::fillColour(std::size_t marker) const
{
    return m_vertices[m_fillStart[marker]].color;
}

void MarkerBatch::setFillColour(std::size_t marker, sf::Color colour)
{
    const std::size_t end = m_fillStart[marker] + m_fillCount[marker];
    for (std::size_t v = m_fillStart[marker]; v < end; ++v)
        m_vertices[v].color = colour;
}

void MarkerBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    target.draw(m_vertices, states);
}
