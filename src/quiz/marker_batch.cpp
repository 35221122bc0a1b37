#include "quiz/marker_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>

MarkerBatch::MarkerBatch(const std::vector<sf::RectangleShape>& markers) : m_vertices(sf::Triangles)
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
    for (const sf::Vector2f& corner : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}) {
        m_vertices.append(sf::Vertex(transform.transformPoint(corner), colour));
        m_madeAt.push_back(transform.transformPoint(corner));
    }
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
}

void MarkerBatch::shiftMarker(std::size_t marker, sf::Vector2f shift)
{
    const std::size_t first = marker * verticesPerMarker;
    for (std::size_t v = first; v < first + verticesPerMarker; ++v)
        m_vertices[v].position = m_madeAt[v] + shift;
}

void MarkerBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    target.draw(m_vertices, states);
}
