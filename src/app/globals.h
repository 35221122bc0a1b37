#pragma once
// Program-wide state shared by the quiz screen, the chooser widgets, the editor and the entry point.

#include <SFML/Graphics.hpp>

#include <string>
#include <utility>
#include <vector>

// Map window (the quiz screen's map window or the editor's window).
extern int SCREENX;
extern int SCREENY;
extern float scalex;
extern float scaley;
extern int scrposx;
extern int scrposy;
extern int imgsizex;
extern int imgsizey;

// Menu window, laid out in a 400 x 1000 design space.
extern int SCREENX1;
extern int SCREENY1;
extern int imgsizex1;
extern int imgsizey1;
extern float scalex1;
extern float scaley1;
extern int scrposx1;
extern int scrposy1;

extern sf::Font font;

extern int tryb;          // 1 easy quiz, 2 learning mode, 3 hard quiz
extern int ktora_mapka;   // index of the current map in the catalogue
extern bool shown;        // the menu window is visible
extern int tryb_menu;     // 0 controls page, 1 chooser page

extern sf::Texture texture_kosz;

// Points handed from the chooser to the editor: position in map-image pixels and name.
extern std::vector<std::pair<sf::Vector2i, std::string>> punkty_o;
extern std::vector<sf::RectangleShape> punkty_r;
