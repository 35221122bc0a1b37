#pragma once
// The point markers of the map window drawn with one draw call. Each marker is its outline's outer square
// in the outline colour with its fill square drawn over it, in marker order. For the opaque fill colours the
// markers use, every pixel ends up exactly as when the sf::RectangleShape markers are drawn one by one
// (fill, then outline ring), overlaps included, at a third of the triangles.
//
// Moved (on a zoomed map) in a window that shows the design space pixel for pixel, each marker is drawn as
// two points instead, the outline's square and then the fill's, each one vertex whose size a vertex shader
// sets: the same pixels, in the same order, from a sixth of the vertices. Under a software renderer that
// makes the markers about three times cheaper at the shallow zooms that show thousands of them. Unmoved,
// in a stretched window, and where the shader cannot be made, the squares are drawn.

#include "shared/lazy_shader.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstddef>
#include <vector>

class MarkerBatch : public sf::Drawable {
public:
    // Takes each marker's position, size, outline and colours (markers are neither rotated nor scaled).
    explicit MarkerBatch(const std::vector<sf::RectangleShape>& markers);

    std::size_t size() const { return m_vertices.getVertexCount() / verticesPerMarker; }
    sf::Color fillColour(std::size_t marker) const;
    // `colour` must be opaque.
    void setFillColour(std::size_t marker, sf::Color colour);
    // Each marker drawn `shifts[k]` away from where it was made (a zoomed map moves its points, not their
    // size); markers wholly outside `within` are left out of the drawing. Only the markers drawn are
    // moved: zoomed in, most of them are outside.
    void place(const std::vector<sf::Vector2f>& shifts, sf::FloatRect within);

private:
    static constexpr std::size_t verticesPerSquare = 6;
    static constexpr std::size_t verticesPerMarker = 2 * verticesPerSquare;

    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void appendSquare(sf::FloatRect square, const sf::Transform& transform, sf::Color colour);
    bool touches(std::size_t marker, sf::FloatRect area) const;
    void collectDrawn(bool asPoints) const;
    void appendMoved(std::size_t marker, sf::Vector2f shift) const;
    const sf::Shader* pointSizeShader() const;

    sf::VertexArray m_vertices;         // as made, with the current colours
    std::vector<sf::Vector2f> m_shifts;  // each marker's, once placed
    sf::FloatRect m_within;              // where markers are drawn, once placed
    bool m_allSquare = true;  // as points must be
    float m_largestSide = 0.f;  // of the outline's squares, in whole pixels
    // Gathered when placed, and again at the drawing after a colour changed or the form drawn changed.
    mutable bool m_allDrawn = true;      // and none moved: m_vertices are drawn
    mutable sf::VertexArray m_drawn;     // otherwise the markers touching m_within, moved
    mutable bool m_drawnStale = false;
    mutable bool m_drawnAsPoints = false;  // m_drawn holds two points a marker, for the point-size shader
    // Made at the first drawing of moved markers.
    mutable LazyShader m_pointSizeShader;
};
