#include "quiz/marker_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

namespace {

// The square's texture coordinates are the place within the marker (no texture is bound, so they arrive
// as they are); a pixel whose centre lies in the fill square takes the vertices' colour, the fill colour.
// A centre on an edge of the fill square goes the way the rasteriser takes it for the fill square itself:
// inside on the left and bottom edges, outside on the right and top ones (OpenGL's rows count upwards, the
// map's downwards). Such centres are common when the window shrinks the map, and the interpolated place
// misses the edge by a little either way: the nudge, far below a pixel, settles them.
const char* const oneSquareMarkerShader =
    "uniform vec4 outlineColour;\n"
    "uniform vec4 fillArea;\n"
    "void main()\n"
    "{\n"
    "    vec2 p = gl_TexCoord[0].xy + vec2(1.0, -1.0) / 1024.0;\n"
    "    bool fill = p.x >= fillArea.x && p.x < fillArea.z && p.y > fillArea.y && p.y <= fillArea.w;\n"
    "    gl_FragColor = fill ? gl_Color : outlineColour;\n"
    "}\n";

}  // namespace

MarkerBatch::MarkerBatch(const std::vector<sf::RectangleShape>& markers)
    : m_vertices(sf::Triangles), m_drawn(sf::Triangles)
{
    for (const sf::RectangleShape& marker : markers) {
        const sf::RectangleShape& first = markers.front();
        m_oneLook = m_oneLook && marker.getSize() == first.getSize() &&
                    marker.getOutlineThickness() == first.getOutlineThickness() &&
                    marker.getOutlineColor() == first.getOutlineColor();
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
    m_drawnAsOneSquare = m_shader != nullptr;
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
    if (!m_drawnAsOneSquare) {
        for (std::size_t v = first; v < first + verticesPerMarker; ++v) {
            sf::Vertex vertex = m_vertices[v];
            vertex.position += shift;
            m_drawn.append(vertex);
        }
        return;
    }
    const sf::Vector2f topLeft = m_vertices[first].position;
    const sf::Color fill = m_vertices[first + verticesPerSquare].color;
    for (std::size_t v = first; v < first + verticesPerSquare; ++v) {
        const sf::Vector2f corner = m_vertices[v].position;
        m_drawn.append(sf::Vertex(corner + shift, fill, corner - topLeft));
    }
}

const sf::Shader* MarkerBatch::oneSquareShader() const
{
    if (!m_shaderTried) {
        m_shaderTried = true;
        auto shader = std::make_unique<sf::Shader>();
        if (m_oneLook && size() > 0 && sf::Shader::isAvailable() &&
            shader->loadFromMemory(oneSquareMarkerShader, sf::Shader::Fragment)) {
            // The first marker's outer square starts at vertex 0, its fill square at verticesPerSquare;
            // the third corner of each is the bottom-right one.
            const sf::Vector2f topLeft = m_vertices[0].position;
            const sf::Vector2f fillTopLeft = m_vertices[verticesPerSquare].position - topLeft;
            const sf::Vector2f fillBottomRight = m_vertices[verticesPerSquare + 2].position - topLeft;
            shader->setUniform("outlineColour", sf::Glsl::Vec4(m_vertices[0].color));
            shader->setUniform("fillArea",
                               sf::Glsl::Vec4(fillTopLeft.x, fillTopLeft.y, fillBottomRight.x, fillBottomRight.y));
            m_shader = std::move(shader);
            m_drawnStale = true;
        }
    }
    return m_shader.get();
}

void MarkerBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (m_allDrawn) {
        target.draw(m_vertices, states);
        return;
    }
    states.shader = oneSquareShader();
    if (m_drawnStale)
        collectDrawn();
    target.draw(m_drawn, states);
}
