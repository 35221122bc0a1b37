#include "quiz_test_support.h"

#include "shared/notice.h"

#include <optional>
#include <tuple>

namespace {

// While the file dialog is open both windows are as under a modal dialog: every event that acts when the
// dialog is closed leaves everything as it was.
class InputWhileTheFileDialogIsOpen : public QuizTest {
protected:
    enum class Window { Map, Menu };

    struct Case {
        const char* what;
        Window window;
        MenuPage page;
        sf::Event event;
        InputSnapshot input;
    };

    // What an event can change: the requests to the windows and the state the handlers write.
    using Outcome = std::tuple<MenuWindowChange, bool, bool, std::optional<sf::Vector2u>, Mode, bool, MenuPage, int,
                               int, EntryField, std::string>;

    Outcome handle(const Case& c, bool dialogOpen)
    {
        choices = {};
        choices.mode = Mode::EasyQuiz;
        choices.menuShown = true;
        choices.menuPage = c.page;
        entryField = EntryField::None;
        frame = {};
        frame.fileDialogOpen = dialogOpen;
        menuRun = {};
        menuRun.chooserScroll = {60, 27, 0};
        showNotice(menuRun.notice, "Wybierz obraz .png");
        map.size = {900, 600};
        map.imageSize = {900, 600};
        std::srand(0);
        QuizProgress run = threePointQuiz();
        const WindowRequests requests = c.window == Window::Map ? onMap(run, c.event, c.input)
                                                                : onMenu(run, c.event, c.input);
        return {requests.menuChange, requests.restoreMenuDesignSize, requests.closeWindows, requests.mapWindowSize,
                choices.mode, choices.menuShown, choices.menuPage, menuRun.chooserScroll.firstRow, run.foundCount, entryField,
                shownNotice(menuRun.notice)};
    }

    static sf::Event wheel()
    {
        sf::Event event;
        event.type = sf::Event::MouseWheelScrolled;
        event.mouseWheelScroll = {sf::Mouse::VerticalWheel, -1, 100, 300};
        return event;
    }

    static InputSnapshot escapeHeld()
    {
        InputSnapshot input;
        input.escape = true;
        return input;
    }

    static InputSnapshot designSizeKeys()
    {
        InputSnapshot input;
        input.leftControl = input.leftShift = input.returnKey = true;
        return input;
    }
};

TEST_F(InputWhileTheFileDialogIsOpen, NoEventOfEitherWindowActs)
{
    std::srand(0);  // the target every case's run draws
    const QuizProgress quiz = threePointQuiz();
    const int target = quiz.targetIndex;
    const Case cases[] = {
        {"the menu toggle", Window::Map, MenuPage::Chooser, press(), inside(mapLayout().menuToggleShown)},
        {"the map window's close button", Window::Map, MenuPage::Chooser, closed(), {}},
        {"Escape in the map window", Window::Map, MenuPage::Chooser, key(sf::Keyboard::Escape), {}},
        {"Escape held as the pointer moves over the map", Window::Map, MenuPage::Chooser, mouseMove(), escapeHeld()},
        {"a press on the point asked for", Window::Map, MenuPage::Chooser, press(),
         mouseAt(quiz.points[target].position.x, quiz.points[target].position.y)},
        {"the menu window's close button", Window::Menu, MenuPage::Chooser, closed(), {}},
        {"Powrot", Window::Menu, MenuPage::Chooser, press(), inside(menuLayout().backLink)},
        {"a scrolling key", Window::Menu, MenuPage::Chooser, key(sf::Keyboard::End), {}},
        {"the wheel over the rows", Window::Menu, MenuPage::Chooser, wheel(), {}},
        {"the design-size shortcut", Window::Menu, MenuPage::Chooser, key(sf::Keyboard::Return), designSizeKeys()},
        {"the chooser link", Window::Menu, MenuPage::Controls, press(), inside(menuLayout().chooserLink)},
        {"a mode button", Window::Menu, MenuPage::Controls, press(), inside(menuLayout().hardButton)},
    };
    for (const Case& c : cases) {
        const Outcome before = handle({c.what, c.window, c.page, mouseMove(), {}}, false);
        EXPECT_NE(handle(c, false), before) << c.what << " acts while no dialog is open";
        EXPECT_EQ(handle(c, true), before) << c.what;
    }
}

}  // namespace
