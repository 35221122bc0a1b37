#include "quiz/quiz_modes.h"

#include "quiz/easy_quiz.h"
#include "quiz/hard_quiz.h"
#include "quiz/learning_mode.h"
#include "quiz/map_window_events.h"

namespace {

const ModeRules modes[] = {
    {Mode::EasyQuiz, "Quiz latwy", "Quiz latwy", easyPromptPrefix,
     [](const MapWindowState& state, const MapOnWindow& map, const sf::Event& event, const InputSnapshot& input) {
         handleEasyQuizEvent(state.quiz, state.frame, map, event, input);
     },
     true, false, nullptr, showClickQuizTarget},
    {Mode::Learning, "Tryb nauki", nullptr, nullptr,
     [](const MapWindowState& state, const MapOnWindow& map, const sf::Event& event, const InputSnapshot& input) {
         handleLearningModeEvent(state.quiz, map, event, input);
     },
     false, false, [](QuizProgress& quiz) { quiz.promptText.clear(); }, nullptr},
    {Mode::HardQuiz, "Quiz trudny", "Quiz trudny", hardPromptPrefix,
     [](const MapWindowState& state, const MapOnWindow&, const sf::Event& event, const InputSnapshot& input) {
         handleHardQuizEvent(state.quiz, state.entryField, event, input);
     },
     true, false,
     // The instruction alone: the user names the marked point. It also forgets the learning mode's point.
     [](QuizProgress& quiz) {
         quiz.promptText = quiz.promptPrefix;
         quiz.shownPoint = noPoint;
     },
     showHardQuizTarget},
    {Mode::Review, "Powtorka", nullptr, easyPromptPrefix,
     [](const MapWindowState& state, const MapOnWindow& map, const sf::Event& event, const InputSnapshot& input) {
         handleReviewEvent(state.quiz, state.frame, map, event, input);
     },
     true, true, nullptr, showClickQuizTarget},
};

}  // namespace

const ModeRules* modeRules(Mode mode)
{
    for (const ModeRules& rules : modes)
        if (rules.mode == mode)
            return &rules;
    return nullptr;
}

std::vector<std::string> resultModeNames()
{
    std::vector<std::string> names;
    for (const ModeRules& rules : modes)
        if (rules.resultName)
            names.push_back(rules.resultName);
    return names;
}

std::optional<std::string> resultModeName(Mode mode)
{
    const ModeRules* rules = modeRules(mode);
    if (!rules || !rules->resultName)
        return std::nullopt;
    return rules->resultName;
}
