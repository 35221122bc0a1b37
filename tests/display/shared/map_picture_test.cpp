#include "shared/map_picture.h"

#include "image_compare.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

namespace {

const sf::Vector2u imageSize(160, 100);

// Every pixel different from its neighbours, so that a texel taken from the wrong place or rounded another
// way shows.
sf::Image patternImage(sf::Uint8 alpha)
{
    sf::Image image;
    image.create(imageSize.x, imageSize.y);
    for (unsigned y = 0; y < imageSize.y; ++y)
        for (unsigned x = 0; x < imageSize.x; ++x)
            image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x * 37 + y * 11), static_cast<sf::Uint8>(x * 7 + y * 53),
                                           static_cast<sf::Uint8>(x * y + 90), alpha));
    return image;
}

sf::Image drawn(MapPicture& picture, const MapView& view, bool smooth)
{
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(imageSize.x, imageSize.y));
    target.clear(sf::Color(10, 200, 30));
    drawMapPicture(target, picture, view, smooth);
    target.display();
    return target.getTexture().copyToImage();
}

TEST(MapPicture, ZoomedThroughItsShaderShowsWhatTheFixedPipelineShows)
{
    const sf::Vector2f design(imageSize);
    const MapView views[] = {zoomAt(wholeMap(design), {40.f, 30.f}, 1.25f),
                             zoomAt(wholeMap(design), {120.f, 70.f}, 3.7f),
                             zoomAt(wholeMap(design), {3.f, 97.f}, largestZoom)};
    for (const sf::Uint8 alpha : {sf::Uint8(255), sf::Uint8(140)}) {
        const sf::Image image = patternImage(alpha);
        MapPicture shaded;
        MapPicture fixedPipeline;
        ASSERT_TRUE(loadMapPicture(image, shaded));
        ASSERT_TRUE(loadMapPicture(image, fixedPipeline));
        fixedPipeline.zoomedShader.tried = true;  // as where shaders cannot be made
        for (const MapView& view : views)
            for (const bool smooth : {false, true}) {
                const sf::Image withShader = drawn(shaded, view, smooth);
                ASSERT_TRUE(shaded.zoomedShader.shader || !sf::Shader::isAvailable());
                EXPECT_EQ(differingPixels(withShader, drawn(fixedPipeline, view, smooth)), 0)
                    << "alpha " << int(alpha) << ", zoom " << view.zoom << (smooth ? ", smoothed" : "");
            }
    }
}

TEST(MapPicture, WholeMapNeedsNoShader)
{
    MapPicture picture;
    ASSERT_TRUE(loadMapPicture(patternImage(255), picture));
    const sf::Image shown = drawn(picture, wholeMap(sf::Vector2f(imageSize)), false);
    EXPECT_EQ(differingPixels(shown, patternImage(255)), 0);
    EXPECT_FALSE(picture.zoomedShader.tried);
}

}  // namespace
