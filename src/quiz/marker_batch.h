#pragma once
// The point markers of the map window drawn with one draw call. Each marker keeps exactly the triangles
// that sf::Shape would draw for it (its fill as a fan round its centre, then its outline strip), in marker
// order, so blending and overlaps look the same as drawing the shapes one by one.

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstddef>
#include <vector>

class MarkerBatch : public sf::Drawable {
public:
    explicit MarkerBatch(const std::vector<sf::RectangleShape>& markers);

    std::size_t size() const { return m_fillStart.size(); }
    sf::Color fillColour(std::size_t marker) const;
    void setFillColour(std::size_t marker, sf::Color colour);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void append(const sf::RectangleShape& marker);

    sf::VertexArray m_vertices;
    std::vector<std::size_t> m_fillStart;  // first fill vertex of each marker
    std::vector<std::size_t> m_fillCount;  // its fill vertices; its outline follows them
};
