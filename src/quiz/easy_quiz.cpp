#include "quiz/easy_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/point_review.h"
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

// A review restarts with the points due now.
void restartEasyQuiz(QuizProgress& run, Mode mode)
{
    setReviewing(run, mode == Mode::Review);
    run.promptPrefix = easyPromptPrefix;
    resetQuizProgress(run);
    run.scoreText = scoreLine(run.score, quizSize(run), run.foundCount);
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

void handlePress(QuizProgress& run, Mode mode, const FrameFlags& frame, const MapLayout& layout, sf::Vector2f scale,
                 sf::Vector2i mouse)
{
    if (targetAsked(run) && pointClicked(run, run.targetIndex, mouse, scale))
        acceptCorrectAnswer(run);
    else if (restartAreaPressed(run, layout.restartArea, toDesign(mouse, scale)))
        restartEasyQuiz(run, mode);
    else if (!frame.menuToggledThisFrame && targetAsked(run))
        countMisses(run, mouse, scale);
}

void handleClickQuizEvent(QuizProgress& quiz, Mode mode, const FrameFlags& frame, const MapLayout& layout,
                          sf::Vector2f scale, const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(quiz, mode);
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + quiz.pointNames[quiz.targetIndex];
    else if (quiz.reviewing && !hasTarget(quiz))
        quiz.promptText = nothingToReviewPrompt;
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(quiz, mode, frame, layout, scale, input.mouse);
    tickClickCooldown(quiz);
}

}  // namespace

void handleEasyQuizEvent(QuizProgress& quiz, const FrameFlags& frame, const MapLayout& layout, sf::Vector2f scale,
                         const sf::Event& event, const InputSnapshot& input)
{
    handleClickQuizEvent(quiz, Mode::EasyQuiz, frame, layout, scale, event, input);
}

void handleReviewEvent(QuizProgress& quiz, const FrameFlags& frame, const MapLayout& layout, sf::Vector2f scale,
                       const sf::Event& event, const InputSnapshot& input)
{
    handleClickQuizEvent(quiz, Mode::Review, frame, layout, scale, event, input);
}
