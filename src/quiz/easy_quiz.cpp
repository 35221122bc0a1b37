#include "quiz/easy_quiz.h"

#include "quiz/hit_test.h"
#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "quiz/quiz_texts.h"

namespace {

constexpr int missesBeforeHint = 4;
constexpr int cooldownAfterRestart = 20;

bool pointClicked(const QuizRun& run, int point, sf::Vector2i mouse)
{
    return clicked(run.pointXs[point], run.pointYs[point], mouse.x, mouse.y);
}

void restartEasyQuiz(QuizRun& run)
{
    run.promptPrefix = easyPromptPrefix;
    resetQuizProgress(run);
    run.scoreText = scoreLine(run.score, run.pointCount, run.foundCount);
    run.clickCooldown = cooldownAfterRestart;
    askNewTarget(run);
}

// One miss for every point within reach of the press; the fourth miss marks the asked point.
void countMisses(QuizRun& run, sf::Vector2i mouse)
{
    for (int point = 0; point < run.pointCount; ++point) {
        if (!pointClicked(run, point, mouse))
            continue;
        run.missCount += 1;
        if (run.missCount == missesBeforeHint)
            run.pointStatus[run.targetIndex] = pointMarked;
    }
}

void handlePress(QuizRun& run, const QuizLayout& layout, sf::Vector2i mouse)
{
    if (targetAsked(run) && pointClicked(run, run.targetIndex, mouse))
        acceptCorrectAnswer(run);
    else if (restartAreaPressed(run, layout, toMapImage(mouse)))
        restartEasyQuiz(run);
    else if (!run.menuToggledThisFrame && targetAsked(run))
        countMisses(run, mouse);
}

}  // namespace

void handleEasyQuizEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(run);
    if (hasTarget(run) && !quizComplete(run))
        run.promptText = run.promptPrefix + run.pointNames[run.targetIndex];
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(run, layout, input.mouse);
    tickClickCooldown(run);
}
