#include "quiz/marker_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

MarkerBatch::MarkerBatch(const std::vector<sf::RectangleShape>& markers)
    : m_vertices(sf::Triangles), m_drawn(sf::Triangles)
{
    for (const sf::RectangleShape& marker : markers) {
        const sf::Vector2f size = marker.getSize();
        const float outline = marker.getOutlineThickness();
        const sf::FloatRect fill(0.f, 0.f, size.x, size.y);
        const sf::FloatRect outer(-outline, -outline, size.x + 2 * outline, size.y + 2 * outline);
        appendSquare(outer, marker.getTransform(), marker.getOutlineColor());
        appendSquare(fill, marker.getTransform(), marker.getFillColor());
    }
}

void MarkerBatch::appendSquare(sf::FloatRect square, const sf::Transform& transform, sf::Color colour)
{
    const sf::Vector2f topLeft(square.left, square.top);
    const sf::Vector2f topRight(square.left + square.width, square.top);
    const sf::Vector2f bottomRight(square.left + square.width, square.top + square.height);
    const sf::Vector2f bottomLeft(square.left, square.top + square.height);
    for (const sf::Vector2f& corner : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft})
        m_vertices.append(sf::Vertex(transform.transformPoint(corner), colour));
}

sf::Color MarkerBatch::fillColour(std::size_t marker) const
{
    return m_vertices[marker * verticesPerMarker + verticesPerSquare].color;
}

void MarkerBatch::setFillColour(std::size_t marker, sf::Color colour)
{
    const std::size_t first = marker * verticesPerMarker + verticesPerSquare;
    for (std::size_t v = first; v < first + verticesPerSquare; ++v)
        m_vertices[v].color = colour;
    m_drawnStale = !m_allDrawn;  // gathered again once, however many colours change
}

void MarkerBatch::place(const std::vector<sf::Vector2f>& shifts, sf::FloatRect within)
{
    m_shifts = shifts;
    m_within = within;
    collectDrawn();
}

// Where placed. The outline's outer square is the marker's first square; its first and third corners are
// opposite.
bool MarkerBatch::touches(std::size_t marker, sf::FloatRect area) const
{
    const sf::Vector2f a = m_vertices[marker * verticesPerMarker].position + m_shifts[marker];
    const sf::Vector2f b = m_vertices[marker * verticesPerMarker + 2].position + m_shifts[marker];
    return std::max(a.x, b.x) >= area.left && std::min(a.x, b.x) <= area.left + area.width &&
           std::max(a.y, b.y) >= area.top && std::min(a.y, b.y) <= area.top + area.height;
}

void MarkerBatch::collectDrawn() const
{
    m_drawn.clear();
    m_allDrawn = true;
    m_drawnStale = false;
    for (std::size_t k = 0; k < size(); ++k) {
        const sf::Vector2f shift = m_shifts[k];
        const bool inside = touches(k, m_within);
        m_allDrawn = m_allDrawn && inside && shift == sf::Vector2f();
        if (!inside)
            continue;
        for (std::size_t v = k * verticesPerMarker; v < (k + 1) * verticesPerMarker; ++v) {
            sf::Vertex vertex = m_vertices[v];
            vertex.position += shift;
            m_drawn.append(vertex);
        }
    }
}

void MarkerBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (m_drawnStale)
        collectDrawn();
    target.draw(m_allDrawn ? m_vertices : m_drawn, states);
}
