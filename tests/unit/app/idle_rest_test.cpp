#include "app/idle_rest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One change from a still screen, and whether the loop must then keep ticking.
TEST(QuizScreenAnimates, WhileSomethingCountsDownOrBlinks)
{
    const struct {
        const char* what;
        std::function<void(QuizProgress&, MenuRun&, EntryField&)> change;
        bool animates;
    } cases[] = {
        {"nothing", [](QuizProgress&, MenuRun&, EntryField&) {}, false},
        {"points found and open", [](QuizProgress& q, MenuRun&, EntryField&) { q.points[0].status = PointStatus::Found; }, false},
        {"the cross", [](QuizProgress& q, MenuRun&, EntryField&) { q.crossFrames = 1; }, true},
        {"the click cool-down", [](QuizProgress& q, MenuRun&, EntryField&) { q.clickCooldown = 1; }, true},
        {"the chooser cool-down", [](QuizProgress&, MenuRun& m, EntryField&) { m.chooserCooldown = 1; }, true},
        {"a notice", [](QuizProgress&, MenuRun& m, EntryField&) { m.notice.ticksLeft = 1; }, true},
        {"a marked point", [](QuizProgress& q, MenuRun&, EntryField&) { q.points[1].status = PointStatus::Marked; }, true},
        {"the answer's caret", [](QuizProgress&, MenuRun&, EntryField& f) { f = EntryField::Answer; }, true},
        {"a scale entry's caret", [](QuizProgress&, MenuRun&, EntryField& f) { f = EntryField::BothScales; }, true},
    };
    for (const auto& c : cases) {
        QuizProgress quiz;
        quiz.points = {{"Alfa", {10, 10}}, {"Beta", {20, 20}}};
        MenuRun menu;
        EntryField field = EntryField::None;
        c.change(quiz, menu, field);
        EXPECT_EQ(quizScreenAnimates(quiz, menu, field), c.animates) << c.what;
    }
}

}  // namespace
