#pragma once
// The quiz progress of one quiz-screen run: the current map's points, what is found and asked for, the
// score and the strings of the texts that the modes change. The window layer shows these strings; the
// logic never touches SFML objects.

#include "library/calendar.h"
#include "library/point_memory.h"
#include "library/points_file.h"
#include "shared/notice.h"

#include <SFML/System/Vector2.hpp>

#include <set>
#include <string>
#include <vector>

enum class PointStatus {
    Open,
    Found,   // in the learning mode: the point whose name is shown
    Marked,  // the hard quiz's point to name, or the easy quiz's hint
};

// A point of the current map: its name and where it is in map-image pixels.
struct QuizPoint {
    std::string name;
    sf::Vector2i position;
    PointStatus status = PointStatus::Open;
};

inline constexpr int noPoint = -1;

// Which text takes the keys: the hard quiz's answer or one of the menu's three scale entries.
enum class EntryField { None = -1, Answer = 0, WidthScale = 1, HeightScale = 2, BothScales = 3 };

// Flags that live for one tick of the frame loop.
struct FrameFlags {
    bool menuToggledThisFrame = false;
    bool fileDialogOpen = false;  // the windows' events act on nothing while it is, as under a modal dialog
};

inline const char* const easyPromptPrefix = "Nacisnij ";
inline const char* const hardPromptPrefix = "Podpisz zaznaczone\n";

// The clock the frame loop sets at the top of every tick: seconds since the run began, and the local time.
struct QuizClock {
    double seconds = 0.0;
    CalendarTime wallTime;
};

struct QuizProgress {
    std::string mapName;
    std::vector<QuizPoint> points;  // in the points file's order

    int targetIndex = noPoint;  // noPoint only on a map without points
    int targetShown = noPoint;  // the target as the end of the last tick left it, which its drawing showed
    int foundCount = 0;
    double score = 0.0;
    int missCount = 0;
    int clickCooldown = 0;      // frames during which mode starts, restarts and the menu toggle do not act
    int shownPoint = noPoint;   // learning mode
    std::string typedAnswer;    // hard quiz
    bool answerLetterKeyJustTyped = false;  // the last event typed a plain letter (NameEntry)
    std::string promptPrefix = easyPromptPrefix;
    int crossFrames = 0;        // frames left to draw the wrong-answer cross

    QuizClock clock;
    double startSeconds = 0.0;  // clock.seconds when the quiz last started or restarted
    bool resultTaken = false;   // the finished quiz's result has been recorded
    std::string endNote;        // the end message's second line: time and best result

    bool reviewing = false;        // "Powtorka": only the points of reviewQueue are asked, in its order
    std::vector<int> reviewQueue;  // point indices

    MapRecords pointMemory;                // the records of this map's points, by name
    std::set<std::string> unsavedRecords;  // the points whose records changed since they were handed to be written

    Notice wrongClickName;          // easy quiz and review: "To jest ..." beside the point clicked instead
    int wrongClickPoint = noPoint;

    std::string promptText;
    std::string scoreText;
    std::string hintText;
    std::string modeTitle;
};

// The run as the set-up leaves it: all points open, the first target drawn, the zero score line and the
// easy quiz's mode label.
QuizProgress makeQuizProgress(MapPoints points);

int pointCount(const QuizProgress& quiz);
std::vector<std::string> pointNames(const QuizProgress& quiz);
std::vector<PointStatus> pointStatuses(const QuizProgress& quiz);
bool anyPointMarked(const QuizProgress& quiz);
// For every point whether the quiz asks it: all of them, or in a review the points due.
std::vector<bool> pointsAsked(const QuizProgress& quiz);

// The number of points the quiz asks for: every point, or in a review the points due.
int quizSize(const QuizProgress& quiz);

bool hasTarget(const QuizProgress& quiz);
bool quizComplete(const QuizProgress& quiz);
// A target is asked for: the quiz is not complete and its target is not found yet. Only then can an
// answer or a miss count, so no point is ever counted twice.
bool targetAsked(const QuizProgress& quiz);
// An answer (a press or Return) counts only against the target on the screen: a target asked for that
// the last tick showed. In the tick in which a skip or a start in the menu window changed the target, the
// map window's answers were aimed at a point no longer asked.
bool answerCounts(const QuizProgress& quiz);
