#include "app/scene_cache.h"

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>

namespace {

// A 4K screen: a window larger than that cannot be seen whole, and its image would cost a lot of memory
// (an 8000 x 8000 map window would need 256 MB more).
constexpr std::uint64_t largestImagePixels = 3840 * 2160;

}  // namespace

// True when the image was made anew: a new window size.
bool SceneCache::fitTo(sf::Vector2u size)
{
    if (size == m_size)
        return false;
    m_size = size;
    m_usable = m_image.create(size.x, size.y);
    return true;
}

bool SceneCache::draw(sf::RenderTarget& window, bool changed, bool asInImage,
                      const std::function<void(sf::RenderTarget&)>& drawLayers)
{
    const sf::Vector2u size = window.getSize();
    const bool stretched = window.getView().getSize() != sf::Vector2f(size);
    const bool firstDrawing = !m_drawnBefore;
    m_drawnBefore = true;
    const bool changingOn = changed && m_changedLastTime;
    m_changedLastTime = changed;
    if (changingOn && !asInImage) {
        m_imageBehind = true;
        drawLayers(window);
        return false;
    }
    if (firstDrawing || stretched || std::uint64_t{size.x} * size.y > largestImagePixels) {
        m_size = {};  // the image no longer follows the layers
        drawLayers(window);
        return false;
    }
    // The off-screen image is made, drawn and copied in the window's own OpenGL context: drawn in another
    // (the menu window's, active after it was shown) the copy could run before the drawing and show white.
    window.setActive(true);
    const bool resized = fitTo(size);
    if (!m_usable) {
        drawLayers(window);
        return false;
    }
    const bool redrawn = resized || (!asInImage && (changed || m_imageBehind));
    m_imageBehind = false;
    if (redrawn) {
        m_image.setView(window.getView());
        drawLayers(m_image);
        m_image.display();
    }
    const sf::View view = window.getView();
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    window.draw(sf::Sprite(m_image.getTexture()), sf::BlendNone);
    window.setView(view);
    return redrawn;
}
