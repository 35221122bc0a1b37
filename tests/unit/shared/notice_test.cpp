#include "quiz_test_support.h"

#include "menu/scale_entry.h"
#include "shared/notice.h"

namespace {

sf::Event eventOf(sf::Event::EventType type)
{
    sf::Event event;
    event.type = type;
    if (type == sf::Event::KeyPressed)
        event.key = {sf::Keyboard::A, false, false, false, false};
    if (type == sf::Event::MouseButtonPressed || type == sf::Event::MouseButtonReleased)
        event.mouseButton = {sf::Mouse::Left, 0, 0};
    return event;
}

TEST(Notice, ShowsForItsTicksThenGoes)
{
    Notice notice;
    EXPECT_EQ(shownNotice(notice), "");
    showNotice(notice, "Odmowa");
    for (int tick = 1; tick < noticeTicks; ++tick)
        tickNotice(notice);
    EXPECT_EQ(shownNotice(notice), "Odmowa") << "one tick before the end";
    tickNotice(notice);
    EXPECT_EQ(shownNotice(notice), "");
    tickNotice(notice);
    EXPECT_EQ(notice.ticksLeft, 0);
}

void tick(Notice& notice, int ticks)
{
    for (int t = 0; t < ticks; ++t)
        tickNotice(notice);
}

TEST(Notice, PressesAndKeysAfterTheGraceEndItOtherEventsDoNot)
{
    const struct {
        sf::Event::EventType type;
        bool ends;
    } cases[] = {
        {sf::Event::MouseButtonPressed, true}, {sf::Event::KeyPressed, true},
        {sf::Event::MouseButtonReleased, false}, {sf::Event::MouseMoved, false},
        {sf::Event::KeyReleased, false},        {sf::Event::LostFocus, false},
        {sf::Event::Resized, false},
    };
    for (const auto& c : cases) {
        Notice notice;
        showNotice(notice, "Odmowa");
        tick(notice, noticeGraceTicks - 1);
        endNoticeOnAction(notice, eventOf(c.type));
        EXPECT_EQ(shownNotice(notice), "Odmowa") << "within the grace, event type " << c.type;
        tickNotice(notice);
        endNoticeOnAction(notice, eventOf(c.type));
        EXPECT_EQ(shownNotice(notice), c.ends ? "" : "Odmowa") << "event type " << c.type;
    }
}

class MenuNotice : public QuizTest {
protected:
    void typeInMenu(QuizProgress& quiz, std::initializer_list<sf::Keyboard::Key> keys)
    {
        for (const sf::Keyboard::Key code : keys)
            onMenu(quiz, key(code));
    }
};

TEST_F(MenuNotice, RefusedTypedScaleIsShownAndTheNextPressEndsIt)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    map.size = {800, 600};
    map.imageSize = {800, 600};
    map.room = {1920, 1050};
    const std::string refused = scaleRefusalText(map.room);
    entryField = EntryField::WidthScale;
    typeInMenu(run, {sf::Keyboard::Num0, sf::Keyboard::Return});
    EXPECT_EQ(shownNotice(menuRun.notice), refused);
    tick(menuRun.notice, noticeGraceTicks);
    onMenu(run, mouseMove());
    EXPECT_EQ(shownNotice(menuRun.notice), refused);
    onMenu(run, press(), mouseAt(200, 700));
    EXPECT_EQ(shownNotice(menuRun.notice), "");

    entryField = EntryField::BothScales;
    typeInMenu(run, {sf::Keyboard::Num5, sf::Keyboard::Num0, sf::Keyboard::Return});
    EXPECT_EQ(shownNotice(menuRun.notice), "") << "a scale that fits says nothing";
    entryField = EntryField::BothScales;
    typeInMenu(run, {sf::Keyboard::Num1, sf::Keyboard::Num7, sf::Keyboard::Num6, sf::Keyboard::Return});
    EXPECT_EQ(shownNotice(menuRun.notice), refused) << "1408 x 1056 is beyond the screen's 1050 pixels";
}

}  // namespace
