#include "quiz/learning_mode.h"

#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "shared/hit_test.h"
#include "shared/point_names.h"

#include <limits>

namespace {

// The new point is shown before the old one is reset, so pressing the shown point again turns it red.
void showPoint(QuizProgress& quiz, int point)
{
    quiz.promptText = shownName(quiz.points[point].name);
    quiz.points[point].status = PointStatus::Found;
    if (quiz.shownPoint != noPoint)
        quiz.points[quiz.shownPoint].status = PointStatus::Open;
    quiz.shownPoint = point;
}

void handlePress(QuizProgress& quiz, const MapOnWindow& map, sf::Vector2i mouse)
{
    const int point = nearestClickedPoint(quiz, mouse, map);
    if (point != noPoint)
        showPoint(quiz, point);
}

}  // namespace

int nearestClickedPoint(const QuizProgress& quiz, sf::Vector2i mouse, const MapOnWindow& map)
{
    int best = std::numeric_limits<int>::max();
    int chosen = noPoint;
    for (int point = 0; point < pointCount(quiz); ++point) {
        const sf::Vector2i position = quiz.points[point].position;
        if (!pointWithinReach(position, WindowPosition{mouse}, map.scale, map.view))
            continue;
        const int distance = static_cast<int>(distanceInWindow(position, WindowPosition{mouse}, map.scale, map.view));
        if (distance < best) {
            best = distance;
            chosen = point;
        }
    }
    return chosen;
}

void handleLearningModeEvent(QuizProgress& quiz, const MapOnWindow& map, const sf::Event& event,
                             const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::Learning);
    quiz.scoreText.clear();
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(quiz, map, input.mouse);
    tickClickCooldown(quiz);
}
