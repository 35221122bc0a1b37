#pragma once
// A window's lower layers kept in an off-screen image of the window's size, so that a frame whose lower
// layers did not change copies one image instead of drawing them again (the map and thousands of markers
// cost a software renderer far more than one copy). The window must show exactly what drawing the layers
// into it shows. The off-screen image is pixel for pixel the same only while the view is not stretched
// (stretched, a texture's texel ties and the markers' edges round differently off-screen), so a stretched
// window gets its layers drawn straight into it. So does the first drawing: making the off-screen image
// takes time, and the first picture should be on the screen as soon as possible. While the layers change
// at every drawing (the map zoomed or dragged), drawing them into the image and copying it would cost a
// copy of the whole window each time for nothing: from the second change in a row they are drawn
// straight, and the image is drawn again at the next drawing without a change. Layers that come back to
// the look the image holds (the map zoomed out to the whole map again) are copied from it at once.

#include <SFML/Graphics/RenderTexture.hpp>

#include <functional>

class SceneCache {
public:
    // Draws the layers into the window: through the cache, redrawn with `drawLayers` when `changed` or
    // when the window's size changed; straight into the window the first time, at the second and later
    // changes in a row, while its view is stretched, while it is larger than a 4K screen, or when no
    // off-screen image of its size can be made. `asInImage`: the layers look as they did at the last
    // drawing that returned true, which drew them into the image; the image then shows them unless the
    // window's size changed since.
    bool draw(sf::RenderTarget& window, bool changed, bool asInImage,
              const std::function<void(sf::RenderTarget&)>& drawLayers);

private:
    bool fitTo(sf::Vector2u size);

    sf::RenderTexture m_image;
    sf::Vector2u m_size;  // the window size the image was last made for
    bool m_usable = false;
    bool m_drawnBefore = false;
    bool m_changedLastTime = false;
    bool m_imageBehind = false;  // the layers changed since the image was drawn
};
