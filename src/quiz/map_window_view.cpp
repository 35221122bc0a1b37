#include "quiz/map_window_view.h"

#include "quiz/marker_colour.h"
#include "quiz/quiz_texts.h"
#include "shared/caret.h"
#include "shared/map_overview.h"
#include "shared/text_widgets.h"

#include <algorithm>

MapWindowView::MapWindowView(MapWindowWidgets& widgets)
    : m_widgets(widgets),
      m_prompt(widgets.promptText),
      m_score(widgets.scoreText),
      m_hint(widgets.hintText),
      m_menuToggle(widgets.menuToggleText),
      m_wrongClick(widgets.wrongClickText)
{
}

void MapWindowView::drawLayers(sf::RenderTarget& target, const QuizProgress& quiz, const MapView& view,
                               bool smoothMap, bool menuShown, int blinkMilliseconds)
{
    m_score.show(quiz.scoreText);
    m_hint.show(quiz.hintText);
    drawMapPicture(target, m_widgets.mapPicture, view, smoothMap);
    target.draw(m_widgets.scoreText);
    target.draw(m_widgets.hintText);
    m_menuToggle.show(menuToggleLabel(menuShown));
    target.draw(m_widgets.menuToggleText);
    if (quiz.crossFrames > 0) {
        target.draw(m_widgets.crossBar1);
        target.draw(m_widgets.crossBar2);
    }
    colourMarkers(quiz, blinkMilliseconds);
    placeMarkers(quiz, view);
    target.draw(m_widgets.pointMarkers);
    drawWrongClickName(target, quiz, view);
    if (!zoomedIn(view))
        return;  // the overview shows only while zoomed in: the whole map needs no walk over the points
    const sf::FloatRect toggle = m_widgets.menuToggleText.getGlobalBounds();
    std::vector<sf::Vector2i> marked;
    for (const QuizPoint& point : quiz.points)
        if (point.status == PointStatus::Marked)
            marked.push_back(point.position);
    m_overview.draw(target, m_widgets.mapPicture, view,
                    {toggle.left + toggle.width, toggle.top + toggle.height + 15.f}, marked);
}

void MapWindowView::drawPrompt(sf::RenderTarget& target, const std::string& prompt, bool caret)
{
    if (m_prompt.show(prompt)) {
        constexpr float rightMargin = 10.f;
        constexpr unsigned smallestPromptSize = 10;
        sf::Text& text = m_widgets.promptText;
        const sf::Vector2f image(m_widgets.mapPicture.texture.getSize());
        text.setCharacterSize(promptCharacterSize);
        shrinkToWidth(text, image.x - text.getPosition().x - rightMargin, smallestPromptSize);
        const sf::FloatRect bounds = text.getLocalBounds();
        text.setPosition(text.getPosition().x, promptTop(image.y, bounds.top + bounds.height));
    }
    drawWithCaret(target, m_widgets.promptText, caret);
}

// Above the point where the view shows it, or below it near the top edge, and inside the map.
void MapWindowView::drawWrongClickName(sf::RenderTarget& target, const QuizProgress& quiz, const MapView& view)
{
    const std::string name = shownNotice(quiz.wrongClickName);
    if (name.empty() || quiz.wrongClickPoint < 0 || quiz.wrongClickPoint >= pointCount(quiz))
        return;
    sf::Text& text = m_widgets.wrongClickText;
    m_wrongClick.show(name);
    constexpr float gap = 12.f;
    const sf::FloatRect bounds = text.getLocalBounds();
    const sf::Vector2f point(shownPosition(view, quiz.points[quiz.wrongClickPoint].position));
    const sf::Vector2f image(m_widgets.mapPicture.texture.getSize());
    float top = point.y - gap - bounds.top - bounds.height;
    if (top < 0.f)
        top = point.y + gap - bounds.top;
    const float left = std::max(0.f, std::min(point.x - bounds.width / 2.f, image.x - bounds.width)) - bounds.left;
    text.setPosition(left, top);
    target.draw(text);
}

void MapWindowView::placeMarkers(const QuizProgress& quiz, const MapView& view)
{
    if (view == m_markersView)
        return;
    m_markersView = view;
    std::vector<sf::Vector2f> shifts;
    shifts.reserve(quiz.points.size());
    for (const QuizPoint& point : quiz.points)
        shifts.push_back(sf::Vector2f(shownPosition(view, point.position)) - sf::Vector2f(point.position));
    m_widgets.pointMarkers.place(shifts, {{0.f, 0.f}, view.imageSize});
}

void MapWindowView::colourMarkers(const QuizProgress& quiz, int blinkMilliseconds)
{
    MarkerBatch& markers = m_widgets.pointMarkers;
    const std::vector<bool> asked = pointsAsked(quiz);
    for (std::size_t k = 0; k < markers.size(); ++k) {
        sf::Color colour = markerColour(quiz.points[k].status, blinkMilliseconds, markers.fillColour(k));
        if (!asked[k])
            colour = dimmedMarkerColour(colour);
        if (colour != markers.fillColour(k))
            markers.setFillColour(k, colour);
    }
}
