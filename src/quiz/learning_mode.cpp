#include "quiz/learning_mode.h"

#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "shared/hit_test.h"

#include <limits>

namespace {

// The new point is shown before the old one is reset, so pressing the shown point again turns it red.
void showPoint(QuizProgress& run, int point)
{
    run.promptText = run.pointNames[point];
    run.pointStatus[point] = pointFound;
    if (run.shownPoint != noPoint)
        run.pointStatus[run.shownPoint] = pointOpen;
    run.shownPoint = point;
}

void handlePress(QuizProgress& run, sf::Vector2f scale, sf::Vector2i mouse)
{
    const int point = nearestClickedPoint(run, mouse, scale);
    if (point != noPoint)
        showPoint(run, point);
}

}  // namespace

int nearestClickedPoint(const QuizProgress& run, sf::Vector2i mouse, sf::Vector2f scale)
{
    int best = std::numeric_limits<int>::max();
    int chosen = noPoint;
    for (int point = 0; point < run.pointCount; ++point) {
        const sf::Vector2i position(run.pointXs[point], run.pointYs[point]);
        if (!pointWithinReach(position, WindowPosition{mouse}, scale))
            continue;
        const int distance = static_cast<int>(distanceInWindow(position, WindowPosition{mouse}, scale));
        if (distance < best) {
            best = distance;
            chosen = point;
        }
    }
    return chosen;
}

void handleLearningModeEvent(QuizProgress& quiz, sf::Vector2f scale, const sf::Event& event,
                             const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::Learning);
    quiz.scoreText.clear();
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(quiz, scale, input.mouse);
    tickClickCooldown(quiz);
}
