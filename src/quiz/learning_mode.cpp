#include "quiz/learning_mode.h"

#include "quiz/hit_test.h"
#include "quiz/mode_start.h"
#include "quiz/scoring.h"

#include <limits>

namespace {

constexpr int cooldownAfterRestart = 20;

void restartLearningMode(QuizRun& run)
{
    resetQuizProgress(run);
    run.promptText.clear();
    run.clickCooldown = cooldownAfterRestart;
}

// The new point is shown before the old one is reset, so pressing the shown point again turns it red.
void showPoint(QuizRun& run, int point)
{
    run.promptText = run.pointNames[point];
    run.pointStatus[point] = pointFound;
    if (run.shownPoint != noPoint)
        run.pointStatus[run.shownPoint] = pointOpen;
    run.shownPoint = point;
}

void handlePress(QuizRun& run, const QuizLayout& layout, sf::Vector2i mouse)
{
    if (restartAreaPressed(run, layout, toMapImage(mouse)))
        restartLearningMode(run);
    const int point = nearestClickedPoint(run, mouse);
    if (point != noPoint)
        showPoint(run, point);
}

}  // namespace

int nearestClickedPoint(const QuizRun& run, sf::Vector2i mouse)
{
    int best = std::numeric_limits<int>::max();
    int chosen = noPoint;
    for (int point = 0; point < run.pointCount; ++point) {
        const int x = run.pointXs[point];
        const int y = run.pointYs[point];
        if (!clicked(x, y, mouse.x, mouse.y))
            continue;
        const int distance = static_cast<int>(clickDistance(x, y, mouse.x, mouse.y));
        if (distance < best) {
            best = distance;
            chosen = point;
        }
    }
    return chosen;
}

void handleLearningModeEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                             const InputSnapshot& input)
{
    refreshModeLabel(run);
    run.scoreText.clear();
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(run, layout, input.mouse);
    tickClickCooldown(run);
}
