/*
 * Plays the click quizzes: both event handlers share one path that refreshes the label and prompt,
 * judges a mouse press and then ticks the click cooldown. A press within reach of the target is
 * accepted as the answer. Any other press may count misses and name the nearest point, unless it
 * has just toggled the menu.
 */
#include "quiz/easy_quiz.h"

#include "quiz/learning_mode.h"
#include "quiz/mode_start.h"
#include "quiz/point_review.h"
#include "quiz/scoring.h"
#include "shared/hit_test.h"
#include "shared/notice.h"
#include "shared/point_names.h"

namespace {

constexpr int missesBeforeHint = 4;
constexpr int wrongClickNameTicks = 60;  // about a second

bool pointClicked(const QuizProgress& quiz, int point, sf::Vector2i mouse, const MapOnWindow& map)
{
    return pointWithinReach(quiz.points[point].position, WindowPosition{mouse}, map.scale, map.view);
}

// One miss for every point within reach of the press; the fourth miss marks the asked point.
void countMisses(QuizProgress& quiz, sf::Vector2i mouse, const MapOnWindow& map)
{
    // Crowded points each add a miss: with a count of 2 and three points in reach, one press takes
    // it to 5. A press on empty map adds none.
    for (int point = 0; point < pointCount(quiz); ++point) {
        if (!pointClicked(quiz, point, mouse, map))
            continue;
        quiz.missCount += 1;
        // Tested after each single step, because a press that takes the count from 3 to 5 would
        // jump over 4 if the test stood after the loop.
        if (quiz.missCount == missesBeforeHint)
            quiz.points[quiz.targetIndex].status = PointStatus::Marked;
    }
}

// A wrong click names the point it hit (the nearest one) beside that point for a moment.
void nameClickedPoint(QuizProgress& quiz, sf::Vector2i mouse, const MapOnWindow& map)
{
    const int point = nearestClickedPoint(quiz, mouse, map);
    // With no point hit, a name shown earlier is left as it is.
    if (point == noPoint)
        return;
    showNotice(quiz.wrongClickName, "To jest " + shownName(quiz.points[point].name));
    // Comes after showNotice, so that this duration holds whatever that call has set.
    quiz.wrongClickName.ticksLeft = wrongClickNameTicks;
    quiz.wrongClickPoint = point;
}

void handlePress(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, sf::Vector2i mouse)
{
    // Nothing below checks targetIndex before indexing with it, so this test has to come first.
    if (!answerCounts(quiz))
        return;
    // The target is tried first: a press that also lies within reach of its neighbours is a right
    // answer and counts no miss. A press that toggled the menu can still be right, but never costs
    // a miss.
    if (pointClicked(quiz, quiz.targetIndex, mouse, map)) {
        acceptCorrectAnswer(quiz);
    } else if (!frame.menuToggledThisFrame) {
        countMisses(quiz, mouse, map);
        nameClickedPoint(quiz, mouse, map);
    }
}

void handleClickQuizEvent(QuizProgress& quiz, Mode mode, const FrameFlags& frame, const MapOnWindow& map,
                          const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(quiz, mode);
    showClickQuizTarget(quiz);
    if (event.type == sf::Event::MouseButtonPressed)
        handlePress(quiz, frame, map, input.mouse);
    tickClickCooldown(quiz);
}

}  // namespace

void showClickQuizTarget(QuizProgress& quiz)
{
    // When the quiz is complete but a target is still set, neither branch applies and the prompt
    // keeps its last text.
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + shownName(quiz.points[quiz.targetIndex].name);
    else if (quiz.reviewing && !hasTarget(quiz))
        quiz.promptText = nothingToReviewMessage(quiz);
}

void handleEasyQuizEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                         const InputSnapshot& input)
{
    handleClickQuizEvent(quiz, Mode::EasyQuiz, frame, map, event, input);
}

void handleReviewEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                       const InputSnapshot& input)
{
    handleClickQuizEvent(quiz, Mode::Review, frame, map, event, input);
}
