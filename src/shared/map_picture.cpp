#include "shared/map_picture.h"

#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>

namespace {

bool everyPixelOpaque(const sf::Image& image)
{
    const std::size_t bytes = std::size_t{image.getSize().x} * image.getSize().y * 4;
    const sf::Uint8* pixels = image.getPixelsPtr();
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4)
        if (pixels[alpha] != 255)
            return false;
    return true;
}

const char* const plainTextureShader =
    "uniform sampler2D texture;\n"
    "void main() { gl_FragColor = texture2D(texture, gl_TexCoord[0].xy); }\n";

}  // namespace

bool loadMapPicture(const sf::Image& image, MapPicture& picture)
{
    picture.opaque = everyPixelOpaque(image);
    return picture.texture.loadFromImage(image);
}

void drawMapPicture(sf::RenderTarget& target, MapPicture& map, const MapView& view, bool smooth)
{
    map.texture.setSmooth(smooth && zoomedIn(view));
    // One quad over the design space with the shown part's texture coordinates, in sf::Sprite's order of
    // corners: at 1x the very quad a sprite of the map draws, and zoomed in nothing drawn beyond the window.
    const sf::FloatRect shown = visibleMapPart(view);
    const float right = shown.left + shown.width;
    const float bottom = shown.top + shown.height;
    const sf::Vector2f size = view.imageSize;
    const sf::Vertex quad[] = {{{0.f, 0.f}, {shown.left, shown.top}},
                               {{0.f, size.y}, {shown.left, bottom}},
                               {{size.x, 0.f}, {right, shown.top}},
                               {{size.x, size.y}, {right, bottom}}};
    sf::RenderStates states(map.opaque ? sf::BlendNone : sf::BlendAlpha);
    states.texture = &map.texture;
    if (zoomedIn(view))
        states.shader = madeOnce(map.zoomedShader, plainTextureShader, sf::Shader::Fragment, [](sf::Shader& shader) {
            shader.setUniform("texture", sf::Shader::CurrentTexture);
        });
    if (!map.opaque)
        target.clear(sf::Color::White);
    target.draw(quad, 4, sf::TriangleStrip, states);
}
