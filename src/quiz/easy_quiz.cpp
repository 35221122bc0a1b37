#include "quiz/easy_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/design.h"
#include "shared/hit_test.h"

namespace {

constexpr int missesBeforeHint = 4;

bool pointClicked(const QuizProgress& run, int point, sf::Vector2i mouse, sf::Vector2f scale)
{
    return clicked({run.pointXs[point], run.pointYs[point]}, mouse, scale);
}

void restartEasyQuiz(QuizProgress& run)
{
    run.promptPrefix = easyPromptPrefix;
    resetQuizProgress(run);
    run.scoreText = scoreLine(run.score, run.pointCount, run.foundCount);
    run.clickCooldown = cooldownAfterRestart;
    askNewTarget(run);
}

// One miss for every point within reach of the press; the fourth miss marks the asked point.
void countMisses(QuizProgress& run, sf::Vector2i mouse, sf::Vector2f scale)
{
    for (int point = 0; point < run.pointCount; ++point) {
        if (!pointClicked(run, point, mouse, scale))
            continue;
        run.missCount += 1;
        if (run.missCount == missesBeforeHint)
            run.pointStatus[run.targetIndex] = pointMarked;
    }
}

void handlePress(QuizProgress& run, const FrameFlags& frame, const MapLayout& layout, sf::Vector2f scale,
                 sf::Vector2i mouse)
{
    if (targetAsked(run) && pointClicked(run, run.targetIndex, mouse, scale))
        acceptCorrectAnswer(run);
    else if (restartAreaPressed(run, layout.restartArea, toDesign(mouse, scale)))
        restartEasyQuiz(run);
    else if (!frame.menuToggledThisFrame && targetAsked(run))
        countMisses(run, mouse, scale);
}

}  // namespace

void handleEasyQuizEvent(QuizProgress& quiz, const FrameFlags& frame, const MapLayout& layout, sf::Vector2f scale,
                         const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::EasyQuiz);
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + quiz.pointNames[quiz.targetIndex];
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(quiz, frame, layout, scale, input.mouse);
    tickClickCooldown(quiz);
}
