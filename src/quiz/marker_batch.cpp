#include "quiz/marker_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A point's size is its vertex's first texture coordinate (no texture is bound); the fragments keep the
// renderer's plain colour fill.
const char* const pointSizeShaderSource =
    "void main()\n"
    "{\n"
    "    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n"
    "    gl_FrontColor = gl_Color;\n"
    "    gl_PointSize = gl_MultiTexCoord0.x;\n"
    "}\n";

// OpenGL 2.0's switch for sizes set by a vertex shader, which Windows' OpenGL 1.1 header lacks.
constexpr GLenum vertexProgramPointSize = 0x8642;

// The design space's pixels are the target's: no stretch, no shift.
bool pixelForPixel(const sf::RenderTarget& target)
{
    const sf::View& view = target.getView();
    const sf::Vector2f size(target.getSize());
    return view.getSize() == size && view.getCenter() == size / 2.f && view.getRotation() == 0.f &&
           view.getViewport() == sf::FloatRect(0.f, 0.f, 1.f, 1.f);
}

// The target's own view on a viewport `margin` pixels larger on every side: the same pixels for the same
// places. OpenGL drops a point whose centre lies outside the viewport, though its square reaches in, so
// the markers whose centres lie just beyond the window's edges need the margin. SFML takes a viewport's
// pixel edges as 0.5 + size * fraction with the fraction dropped toward zero, hence the extra pixel asked
// for on the left and top.
sf::View viewWithMargin(sf::Vector2u targetSize, float margin)
{
    const sf::Vector2f size(targetSize);
    sf::View view(sf::FloatRect(-margin, -margin, size.x + 2 * margin, size.y + 2 * margin));
    view.setViewport(sf::FloatRect(-(margin + 1) / size.x, -(margin + 1) / size.y, (size.x + 2 * margin) / size.x,
                                   (size.y + 2 * margin) / size.y));
    return view;
}

// An axis-aligned square's centre and side, from its first and third corners.
sf::Vertex squareAsPoint(sf::Vector2f topLeft, sf::Vector2f bottomRight, sf::Color colour, sf::Vector2f shift)
{
    return sf::Vertex((topLeft + bottomRight) / 2.f + shift, colour, {bottomRight.x - topLeft.x, 0.f});
}

}  // namespace

MarkerBatch::MarkerBatch(const std::vector<sf::RectangleShape>& markers)
    : m_vertices(sf::Triangles), m_drawn(sf::Triangles)
{
    for (const sf::RectangleShape& marker : markers) {
        const sf::Vector2f size = marker.getSize();
        m_allSquare = m_allSquare && size.x == size.y;
        m_largestSide = std::max(m_largestSide, std::ceil(size.x + 2 * std::abs(marker.getOutlineThickness())));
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
    collectDrawn(m_drawnAsPoints);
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

void MarkerBatch::collectDrawn(bool asPoints) const
{
    m_drawn.clear();
    m_drawn.setPrimitiveType(asPoints ? sf::Points : sf::Triangles);
    m_allDrawn = true;
    m_drawnStale = false;
    m_drawnAsPoints = asPoints;
    for (std::size_t k = 0; k < size(); ++k) {
        const sf::Vector2f shift = m_shifts[k];
        const bool inside = touches(k, m_within);
        m_allDrawn = m_allDrawn && inside && shift == sf::Vector2f();
        if (inside)
            appendMoved(k, shift);
    }
}

void MarkerBatch::appendMoved(std::size_t marker, sf::Vector2f shift) const
{
    const std::size_t first = marker * verticesPerMarker;
    if (m_drawnAsPoints) {
        const std::size_t fill = first + verticesPerSquare;
        m_drawn.append(squareAsPoint(m_vertices[first].position, m_vertices[first + 2].position,
                                     m_vertices[first].color, shift));
        m_drawn.append(squareAsPoint(m_vertices[fill].position, m_vertices[fill + 2].position,
                                     m_vertices[fill].color, shift));
        return;
    }
    for (std::size_t v = first; v < first + verticesPerMarker; ++v) {
        sf::Vertex vertex = m_vertices[v];
        vertex.position += shift;
        m_drawn.append(vertex);
    }
}

const sf::Shader* MarkerBatch::pointSizeShader() const
{
    return m_allSquare ? madeOnce(m_pointSizeShader, pointSizeShaderSource, sf::Shader::Vertex) : nullptr;
}

void MarkerBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (m_allDrawn) {
        target.draw(m_vertices, states);
        return;
    }
    const bool asPoints = pixelForPixel(target) && pointSizeShader() != nullptr;
    if (m_drawnStale || asPoints != m_drawnAsPoints)
        collectDrawn(asPoints);
    if (!asPoints) {
        target.draw(m_drawn, states);
        return;
    }
    states.shader = pointSizeShader();
    const sf::View view = target.getView();
    target.setView(viewWithMargin(target.getSize(), m_largestSide));
    target.setActive(true);
    glEnable(vertexProgramPointSize);
    target.draw(m_drawn, states);
    glDisable(vertexProgramPointSize);
    target.setView(view);
}
