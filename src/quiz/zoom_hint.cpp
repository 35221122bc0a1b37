#include "quiz/zoom_hint.h"

#include <algorithm>

bool pointsCrowded(const std::vector<QuizPoint>& points)
{
    std::vector<sf::Vector2i> byX;
    byX.reserve(points.size());
    for (const QuizPoint& point : points)
        byX.push_back(point.position);
    std::sort(byX.begin(), byX.end(), [](sf::Vector2i a, sf::Vector2i b) { return a.x < b.x; });
    const long long limit = static_cast<long long>(crowdedPointDistance) * crowdedPointDistance;
    for (std::size_t i = 0; i < byX.size(); ++i)
        for (std::size_t j = i + 1; j < byX.size() && byX[j].x - byX[i].x < crowdedPointDistance; ++j) {
            const long long dx = byX[j].x - byX[i].x, dy = byX[j].y - byX[i].y;
            if (dx * dx + dy * dy < limit)
                return true;
        }
    return false;
}

void offerZoomHint(QuizProgress& quiz)
{
    if (quiz.hintText.empty() && pointsCrowded(quiz.points))
        quiz.hintText = zoomHint;
}

void dropZoomHintOnceZoomed(QuizProgress& quiz, const MapView& view)
{
    if (zoomedIn(view) && quiz.hintText == zoomHint)
        quiz.hintText.clear();
}
