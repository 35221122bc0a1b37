#include "shared/map_view_control.h"

#include "shared/hit_test.h"

#include <cmath>

namespace {

// An arrow key moves the map by a tenth of the window.
constexpr float arrowStepShare = 0.1f;

bool dragButton(sf::Mouse::Button button)
{
    return button == sf::Mouse::Right || button == sf::Mouse::Middle;
}

void handleKey(MapView& view, sf::Keyboard::Key key)
{
    const sf::Vector2f centre = view.imageSize / 2.f;
    const sf::Vector2f step = view.imageSize * arrowStepShare;
    switch (key) {
    case sf::Keyboard::PageUp:
        view = zoomAt(view, centre, zoomStep);
        break;
    case sf::Keyboard::PageDown:
        view = zoomAt(view, centre, 1.f / zoomStep);
        break;
    case sf::Keyboard::Home:
        view = wholeMap(view.imageSize);
        break;
    case sf::Keyboard::Left:
        view = panBy(view, {step.x, 0.f});
        break;
    case sf::Keyboard::Right:
        view = panBy(view, {-step.x, 0.f});
        break;
    case sf::Keyboard::Up:
        view = panBy(view, {0.f, step.y});
        break;
    case sf::Keyboard::Down:
        view = panBy(view, {0.f, -step.y});
        break;
    default:
        break;
    }
}

}  // namespace

MapViewControl mapViewControl(sf::Vector2i imageSize)
{
    return {wholeMap(sf::Vector2f(imageSize)), std::nullopt};
}

bool handleMapViewEvent(MapViewControl& control, sf::Vector2f scale, const sf::Event& event)
{
    MapView& view = control.view;
    switch (event.type) {
    case sf::Event::MouseWheelScrolled:
        if (event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel) {
            const sf::Vector2f pointer = toDesign({event.mouseWheelScroll.x, event.mouseWheelScroll.y}, scale);
            view = zoomAt(view, pointer, static_cast<float>(std::pow(zoomStep, event.mouseWheelScroll.delta)));
        }
        return false;
    case sf::Event::MouseButtonPressed:
        if (!dragButton(event.mouseButton.button) || !zoomedIn(view))
            return false;
        control.dragFrom = sf::Vector2i(event.mouseButton.x, event.mouseButton.y);
        return true;
    case sf::Event::MouseMoved:
        if (control.dragFrom) {
            const sf::Vector2i pointer(event.mouseMove.x, event.mouseMove.y);
            view = panBy(view, toDesign(pointer - *control.dragFrom, scale));
            control.dragFrom = pointer;
        }
        return false;
    case sf::Event::MouseButtonReleased:
        if (dragButton(event.mouseButton.button))
            control.dragFrom.reset();
        return false;
    case sf::Event::LostFocus:
        control.dragFrom.reset();
        return false;
    case sf::Event::KeyPressed:
        handleKey(view, event.key.code);
        return false;
    default:
        return false;
    }
}
